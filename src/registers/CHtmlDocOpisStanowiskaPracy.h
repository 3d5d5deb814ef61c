#pragma once
#include "JobDocumentWindow.h"

// An employee's job description: position, superior, substitutions,
// contacts, duties, requirements; stored per employee number.
class CHtmlDocOpisStanowiskaPracy : public TJobDocument {
    Q_OBJECT
public:
    explicit CHtmlDocOpisStanowiskaPracy(QWidget* owner = nullptr);

    static JobDocs::Values Defaults(JobDocs::Variant variant);
    static QString Caption(JobDocs::Variant variant);

protected:
    JobDocs::Values defaults(JobDocs::Variant variant) const override { return Defaults(variant); }
};
