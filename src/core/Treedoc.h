#pragma once
#include <QString>

// The payload of a node of the standard-documents tree: the path of the
// document the node opens. A node without a document holds a single blank.
class TTreeDoc {
public:
    TTreeDoc() = default;
    void SetPath(const QString& path) { Path = path; }
    // Whether the node opens a document at all (" " means none).
    bool HasPath() const { return !Path.trimmed().isEmpty(); }

    QString Path = QStringLiteral(" ");
};
