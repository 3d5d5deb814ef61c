#pragma once

// The payload of a navigation-tree node: the record its page works on, the
// node kind, and whether next/previous navigation stops at it.
class TTreeObject {
public:
    TTreeObject(int recordId, int nodeKind, bool isPage)
        : RecordId(recordId), NodeKind(nodeKind), IsPage(isPage) {}
    virtual ~TTreeObject() = default;

    int RecordId;
    int NodeKind;
    bool IsPage;
};
