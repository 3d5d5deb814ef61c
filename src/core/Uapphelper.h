#pragma once
#include <QString>

// The program's message boxes and the developers' debug display.
class AppHelper {
public:
    // Warning box under the product title, OK only.
    static void ShowWarning(const QString& text);
    // The same box; the pages use it for refusals.
    static void ShowAlert(const QString& text);
    // Yes/No question under the product title; returns Ui::Yes (6) or Ui::No (7).
    static int AskYesNo(const QString& text);
    // The same question with "Nie" as its default, before a step that cannot be undone.
    static int AskYesNoDefaultNo(const QString& text);
    // Tak / Nie / Anuluj under the product title; returns Ui::Yes, Ui::No or
    // Ui::Cancel (also when the box is closed).
    static int AskYesNoCancel(const QString& text);
    // Opens a file with the desktop's program for it; where none opens it,
    // says so, naming the file.
    static bool OpenFile(const QString& path);
    // The simple message dialog: OK only, the application title as caption.
    static void ShowMessage(const QString& text);
    // An error that reached the top of the program.
    static void ShowException(const QString& text);

    // True when "debug.txt" exists in the current folder.
    static bool IsDebugMode();
    static void ShowDebugText(const QString& text);

    static bool HasChecklistResults(int proceedingId, int standardId);
    static int GetChecklistId(int proceedingId, int standardId);
};
