#pragma once
#include "Ui.h"

// The real dialogs: Qt message boxes with Polish buttons.
class QtUi : public Ui {
public:
    void message(const QString& caption, const QString& text, Icon icon) override;
    int askYesNo(const QString& caption, const QString& text, Icon icon) override;
    int askYesNoDefaultNo(const QString& caption, const QString& text, Icon icon) override;
    int askYesNoCancel(const QString& caption, const QString& text, Icon icon) override;
    int exec(QDialog& dialog) override;
    bool shellOpen(const QString& target) override;
    QString openFileName(const QString& caption, const QString& folder, const QString& filter) override;
    QString saveFileName(const QString& caption, const QString& path, const QString& filter,
                         const QString& defaultSuffix) override;
};
