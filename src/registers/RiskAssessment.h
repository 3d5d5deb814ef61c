#pragma once
#include "uxfmBaseEdit.h"

#include <QList>
#include <QString>
#include <QStringList>

class QComboBox;
class QPlainTextEdit;
class QPushButton;
class QLineEdit;
class QFormLayout;

// The rules that the three risk assessment frames (position, cell and unit
// level) share, free of widgets so that tests can read them as tables.
namespace RiskAssessment {

// The category items of a risk type, in the order offered; empty for any
// other text. One list for every level.
QStringList Categories(const QString& type);
// The types offered.
QStringList Types();

// The point items of a scale: each value once, ascending, with a stored
// value that the scale lacks kept as an item of its own.
QStringList PointItems(QList<int> points, const QString& stored = QString());
// A new risk's points: 1 when the scale has it, else its lowest value.
QString DefaultPoints(const QList<int>& points);

// What the unit-level frame locks after loading: object names of the
// controls to disable. typKws is the map's "TYP_KWS" (the level of the
// risk's own questionnaire; absent means the unit's own); type and
// category are locked only while they hold a value, so that a risk
// brought up untyped can still be typed here.
QStringList LockedControls(bool isNew, const QVariant& typKws, const QString& storedType,
                           const QString& storedCategory);
// True when "TYP_KWS" names a lower level (set, and not 2 by value).
bool FromLowerLevel(const QVariant& typKws);

// The proceeding that a questionnaire belongs to, 0 when unknown.
int ProceedingOfQuestionnaire(const QVariant& questionnaireId);
// The distinct points of a scale table ("PRAWDOPODOBIENSTWO" or "SKUTKI")
// of the proceeding; of every proceeding when that one has none.
QList<int> ScalePoints(const QString& table, int proceedingId);

} // namespace RiskAssessment

// The base of the three assessment frames: one row of OCENY_RYZYKA. It
// finds the risk's own proceeding (through its questionnaire), fills the
// point lists from that proceeding's scales, keeps every stored value its
// fixed lists cannot offer, and gives the catalogue and person buttons.
class TRiskAssessmentEdc : public TxfmBaseEdit {
    Q_OBJECT
public:
    TRiskAssessmentEdc(QWidget* owner, int recordId, MVar params);

    // The risk's proceeding: its questionnaire's, else the map's "ID_PST",
    // else the one open in the main window.
    int ProceedingId() const { return m_proceedingId; }

    QPlainTextEdit* conOPIS = nullptr;
    QComboBox* conPRAWDOPODOBIENSTWO = nullptr;
    QComboBox* conSKUTEK = nullptr;
    QPlainTextEdit* conMECHANIZMY_KONTROLNE = nullptr;
    QPlainTextEdit* conPROPONOWANE_DZIALANIA = nullptr;
    QPlainTextEdit* conUWAGI = nullptr;
    QPushButton* btRztLst = nullptr;
    QPushButton* btRzExtLst = nullptr;
    QPushButton* btKontroltLst = nullptr;
    QPushButton* btMechExtLst = nullptr;
    // Cell and unit level only.
    QComboBox* conRODZAJ_RYZYKA = nullptr;
    QComboBox* conKATEGORIA_RYZYKA = nullptr;

    void btRztLstClick();
    void btRzExtLstClick();
    void btKontroltLstClick();
    void btMechExtLstClick();
    // Refills the category items after the type; the category stays.
    void conRODZAJ_RYZYKAPropertiesChange();

protected:
    void InitTable() override;
    void DefineFields() override;
    void AfterLoad() override;

    // The parts of the form, made by the subclasses in their own order.
    QFormLayout* Form();
    QPlainTextEdit* AddMemo(const QString& column, const QString& caption, const QList<QPushButton*>& buttons = {});
    QComboBox* AddPoints(const QString& column, const QString& caption);
    // The rows every level has in this order: both points, the existing
    // control mechanisms and the proposed actions with their buttons.
    void AddPointsAndMeasures();
    void AddTypeAndCategory();
    QPushButton* Button(const QString& name, const QString& caption);
    // The person picker: the chosen employee's name replaces the field's text.
    void ChoosePersonInto(QLineEdit* field);

    // Binds what every level has (the questionnaire link, description,
    // points, mechanisms, actions, remarks) with their defaults.
    void BindCommonFields();
    void BindTypeAndCategory();
    // Shows the stored type, then the stored category.
    void RestoreTypeAndCategory();

    // The title shown; set by the subclass before InitTable.
    QString m_title;

private:
    // Shows value in a fixed list, as an item of its own when the list lacks it.
    static void ShowValue(QComboBox* combo, const QString& value);
    QString ComboValue(const QString& column, QComboBox* combo);

    int m_proceedingId = 0;
    QList<int> m_likelihood;
    QList<int> m_impact;
    QFormLayout* m_form = nullptr;
};
