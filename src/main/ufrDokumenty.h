#pragma once
#include <QString>
#include <QWidget>

class TDokumentyFrame;

// The window of the standard documents: not modal, on top of the others,
// freed when closed. Its frame is made each time it is shown.
class TfrDokumenty : public QWidget {
    Q_OBJECT
public:
    explicit TfrDokumenty(QWidget* owner = nullptr);
    ~TfrDokumenty() override;

    // The list file, relative to the program folder.
    void SetListFile(const QString& file) { ListFile = file; }
    QString ListFile;

    TDokumentyFrame* Frame() const { return m_frame; }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    TDokumentyFrame* m_frame = nullptr;
};

// The newest standard-documents window, null when it has gone.
extern TfrDokumenty* frDokumenty;
