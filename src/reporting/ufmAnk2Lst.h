#pragma once
#include "uxfmBaseLst.h"

// The questions of a summary survey with the shares of the answers given in
// the report's surveys; read-only. The summary pages choose the version.
class TfmAnk2Lst : public TxfmBaseLst {
    Q_OBJECT
public:
    TfmAnk2Lst(QWidget* owner, MVar params);

    void InitTable() override;
    void AfterInit() override;
    void BuildConditions(MVar& conditions, MVar& queryParams) override;
    void tvMainDblClick() override {}
    void tvbMainDblClick() override {}

    // Shows the questions of one version (0 basic, 1 extended); -1 all.
    void SetVersion(int version);
    int Version() const { return m_version; }
    // The questions as shown and their version.
    PagePrint ShownForPrint() const override;

private:
    // The pages open on the basic version: the list reads only its rows.
    int m_version = 0;
};
