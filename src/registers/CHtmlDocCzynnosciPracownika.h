#pragma once
#include "JobDocumentWindow.h"

// An employee's scope of duties: the employee, cooperation, duties,
// powers and responsibility, signed by the employee; stored per employee number.
class CHtmlDocCzynnosciPracownika : public TJobDocument {
    Q_OBJECT
public:
    explicit CHtmlDocCzynnosciPracownika(QWidget* owner = nullptr);

    static JobDocs::Values Defaults(JobDocs::Variant variant);
    static QString Caption(JobDocs::Variant variant);

protected:
    JobDocs::Values defaults(JobDocs::Variant variant) const override { return Defaults(variant); }
};
