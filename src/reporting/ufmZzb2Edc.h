#pragma once
#include "uxfmBaseEdit.h"

class QPlainTextEdit;

// A comment of a summary statement's line: one memo over UWAGI of the
// table a subclass names, held to 200 characters as it is typed.
class TZzbCommentEdc : public TxfmBaseEdit {
    Q_OBJECT
public:
    TZzbCommentEdc(QWidget* owner, int recordId, MVar params);

    QPlainTextEdit* conUWAGI = nullptr;
    static constexpr int MaxLength = 200;

protected:
    void DefineFields() override;
};

// The comment on a cell's control report (RAPORTY_KONTROLI.UWAGI).
class TfmZzb2Edc : public TZzbCommentEdc {
    Q_OBJECT
public:
    using TZzbCommentEdc::TZzbCommentEdc;

protected:
    void InitTable() override;
};
