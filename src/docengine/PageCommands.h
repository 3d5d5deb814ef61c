#pragma once
#include <QMetaType>
#include <QString>

// What a button of a document page asks for. Buttons are named
// "_<action>_<field>" (the field name may hold "_"), or "value_picker" in
// the picker documents.
struct PageCommandInfo {
    enum Kind {
        None,
        Date,       // "_date_<field>": the calendar
        Catalogue,  // corruption-risk and example-risk catalogues
        NestedPick, // a picker document whose chosen value goes into the field
        NestedShow, // a scale document, shown only
        ValuePicker // a choice inside a picker document
    };
    Kind kind = None;
    QString action; // upper case for catalogues and nested documents, "date" for the calendar
    QString field;
    bool operator==(const PageCommandInfo& o) const
    {
        return kind == o.kind && action == o.action && field == o.field;
    }
};

Q_DECLARE_METATYPE(PageCommandInfo)

PageCommandInfo ParsePageCommand(const QString& buttonName);
