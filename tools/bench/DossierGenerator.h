#pragma once
#include <QString>

namespace Db {
class Connection;
}

// Fills a proceeding with a large, realistic dossier for measuring: cells,
// employees, questionnaires with risk assessments, goals, reports, periodic
// verifications with filled checklists, and saved documents.
struct DossierSize {
    int cells = 200;
    int employees = 2000;
    int questionnaires = 500;
    int risksPerQuestionnaire = 10;
    int goals = 500;
    int reportsPerKind = 4; // periodic and quarterly risk-action reports, periodic goal reports
    int verifications = 10;
    // The first standards of each verification get a checklist; the
    // others get an annual one.
    int checklistsPerVerification = 6;
    // Subordinate units whose managers answered the self-assessment survey.
    int surveyedUnits = 100;
    // Numbered data-protection reports saved on disk, over the risk
    // questionnaire (with three quarterly reviews) and the resources.
    int savedDocuments = 100;
    int dataProtectionRisks = 150;
    int dataProtectionResources = 60;
    // The corruption-risk documents: sensitive tasks with their risks, the
    // question list and the surveys of managers and employees over cells.
    int sensitiveTasks = 150;
    int surveyQuestions = 30;
    int managerSurveys = 100;
    int employeeSurveys = 100;
    int surveyCells = 40;
    // Employees are numbered from here, each with both job documents on disk.
    int firstEmployeeNumber = 100000;
};

// The saved corruption-risk tabs 1-2, the question list and the surveys of
// a proceeding, as the document windows save them, in the folder of saved
// documents of programDir.
void WriteCorruptionDocuments(const QString& programDir, int pst, const DossierSize& size);
// The saved data-protection tabs 2-5 and 9 and the numbered reports of a
// proceeding, as the document window saves them.
void WriteDataProtectionDocuments(const QString& programDir, int pst, const DossierSize& size);
// The finance documents' leading tables: the task budget's tasks, measures
// and risks (300 rows), the shared services centre's risks with their
// questionnaires (200), the financial control's processes and functions
// (200), the accounting control's four checklists (150 items each) and the
// inventory's three linked tabs.
void WriteFinanceDocuments(const QString& programDir, int pst);
// Returns the new proceeding's ID; throws Db::Error when the database refuses.
int GenerateDossier(Db::Connection& c, const QString& programDir, const DossierSize& size);
// A small proceeding of a budget unit whose self-assessment has a cell's
// report: the employees' summary, their surveys and the manager's survey
// (node kind 64, which a unit of type 5 has not). Returns its ID.
int GenerateCellSelfAssessment(Db::Connection& c, int employeeSurveys = 20);
// A proceeding with nothing in it yet, the target of a copy or an import.
int AddEmptyProceeding(Db::Connection& c, const QString& name);
