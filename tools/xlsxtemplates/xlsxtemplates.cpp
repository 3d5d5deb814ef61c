// Build-time tool: writes the empty import templates (header row only: a
// sample row would be imported) into the given folder, normally the staged
// program's "import" folder.
//   tarvisto-xlsxtemplates <folder>
#include <xlsxwriter.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

// A column's entry on the instruction sheet.
struct Help {
    const char* what;
    const char* example;
    const char* required;
};

struct Template {
    const char* file;
    const char* sheet;
    std::vector<const char*> columns;
    // Empty, or one entry per column for a second sheet "Instrukcja".
    std::vector<Help> help = {};
    // A column (0-based) whose cells offer this list, or -1.
    int listColumn = -1;
    std::vector<const char*> list = {};
};

constexpr lxw_row_t FilledRows = 5000;

// The column names are the ones the imports look up, so they must stay as
// they are; only their order is free.
const std::vector<Template> Templates = {
    {"imp_jo.xlsx",
     "Struktura jednostki",
     {"Komórka organizacyjna", "Symbol komórki", "Typ komórki", "Stanowisko pracy", "Symbol stanowiska pracy",
      "Imię i nazwisko"},
     {{"Nazwa komórki organizacyjnej, w której pracuje osoba. Komórkę o tej samej nazwie, symbolu i typie program "
       "znajduje w rejestrze komórek organizacyjnych, a gdy jej tam nie ma, dopisuje ją.",
       "Wydział Finansowo-Księgowy", "tak, do 100 znaków"},
      {"Symbol komórki organizacyjnej, np. z regulaminu organizacyjnego.", "FK", "nie, do 100 znaków"},
      {"Typ komórki: wybierz z listy „merytoryczny” albo „administracji i obsługi”. Puste pole oznacza komórkę "
       "bez typu.",
       "merytoryczny", "nie"},
      {"Nazwa stanowiska pracy osoby.", "Główny księgowy", "nie, do 255 znaków"},
      {"Symbol stanowiska pracy.", "FK-1", "nie, do 255 znaków"},
      {"Imię i nazwisko osoby zajmującej stanowisko. Każdy wiersz arkusza to jedna osoba; ta sama osoba na dwóch "
       "stanowiskach zajmuje dwa wiersze.",
       "Anna Kowalska", "tak, do 255 znaków"}},
     2,
     {"merytoryczny", "administracji i obsługi"}},
    // The periodic and the annual verification import the same sheet.
    {"imp_wo.xlsx", "Lista kontrolna", {"Numer", "Pytanie", "Odpowiedź", "Uwagi"}},
    {"imp_wr.xlsx", "Lista kontrolna", {"Numer", "Pytanie", "Odpowiedź", "Uwagi"}},
};

// Tells how to fill the first sheet, column by column, with an example.
void WriteHelp(lxw_workbook* wb, const Template& t, lxw_format* bold)
{
    lxw_worksheet* ws = workbook_add_worksheet(wb, "Instrukcja");
    lxw_format* wrap = workbook_add_format(wb);
    format_set_text_wrap(wrap);
    format_set_align(wrap, LXW_ALIGN_VERTICAL_TOP);
    lxw_format* title = workbook_add_format(wb);
    format_set_bold(title);
    format_set_font_size(title, 13);
    const std::string head = std::string("Jak wypełnić arkusz „") + t.sheet + "”";
    worksheet_write_string(ws, 0, 0, head.c_str(), title);
    worksheet_merge_range(ws, 1, 0, 1, 3,
                          "Wpisz dane od drugiego wiersza arkusza, jedna osoba w wierszu. Nie zmieniaj nazwy arkusza "
                          "ani nazw kolumn w pierwszym wierszu; kolejność kolumn jest dowolna, a kolumny o innych "
                          "nazwach program pomija. Puste wiersze są pomijane. Wiersz bez nazwy komórki albo bez "
                          "imienia i nazwiska nie zostanie zaimportowany; program poda jego numer.",
                          wrap);
    worksheet_set_row(ws, 1, 45, nullptr);
    const char* headers[] = {"Kolumna", "Co wpisać", "Przykład", "Wymagana"};
    for (lxw_col_t c = 0; c < 4; ++c)
        worksheet_write_string(ws, 3, c, headers[c], bold);
    for (size_t i = 0; i < t.help.size(); ++i) {
        const auto row = static_cast<lxw_row_t>(4 + i);
        worksheet_write_string(ws, row, 0, t.columns[i], wrap);
        worksheet_write_string(ws, row, 1, t.help[i].what, wrap);
        worksheet_write_string(ws, row, 2, t.help[i].example, wrap);
        worksheet_write_string(ws, row, 3, t.help[i].required, wrap);
        // Rows are not fitted to wrapped text when the file opens: about 60
        // characters fit on a line of the widest column.
        const size_t lines = std::strlen(t.help[i].what) / 60 + 1;
        worksheet_set_row(ws, row, 15.0 * static_cast<double>(lines), nullptr);
    }
    worksheet_set_landscape(ws);
    worksheet_fit_to_pages(ws, 1, 0);
    worksheet_set_column(ws, 0, 0, 26, nullptr);
    worksheet_set_column(ws, 1, 1, 70, nullptr);
    worksheet_set_column(ws, 2, 2, 28, nullptr);
    worksheet_set_column(ws, 3, 3, 20, nullptr);
}

bool Write(const std::string& folder, const Template& t)
{
    const std::string path = folder + "/" + t.file;
    lxw_workbook* wb = workbook_new(path.c_str());
    if (!wb) {
        std::fprintf(stderr, "cannot create %s\n", path.c_str());
        return false;
    }
    lxw_worksheet* ws = workbook_add_worksheet(wb, t.sheet);
    lxw_format* bold = workbook_add_format(wb);
    format_set_bold(bold);
    for (size_t c = 0; c < t.columns.size(); ++c) {
        worksheet_write_string(ws, 0, static_cast<lxw_col_t>(c), t.columns[c], bold);
        worksheet_set_column(ws, static_cast<lxw_col_t>(c), static_cast<lxw_col_t>(c), 28, nullptr);
    }
    worksheet_freeze_panes(ws, 1, 0);
    if (t.listColumn >= 0) {
        std::vector<char*> items;
        for (const char* item : t.list)
            items.push_back(const_cast<char*>(item));
        items.push_back(nullptr);
        lxw_data_validation v{};
        v.validate = LXW_VALIDATION_TYPE_LIST;
        v.value_list = items.data();
        v.ignore_blank = LXW_VALIDATION_ON;
        v.error_type = LXW_VALIDATION_ERROR_TYPE_STOP;
        v.input_title = const_cast<char*>("Typ komórki");
        v.input_message = const_cast<char*>("Wybierz typ z listy albo zostaw pole puste.");
        v.error_title = const_cast<char*>("Nieznany typ komórki");
        v.error_message = const_cast<char*>("Typ komórki to „merytoryczny” albo „administracji i obsługi”.");
        const auto col = static_cast<lxw_col_t>(t.listColumn);
        worksheet_data_validation_range(ws, 1, col, FilledRows, col, &v);
    }
    if (!t.help.empty())
        WriteHelp(wb, t, bold);
    const lxw_error err = workbook_close(wb);
    if (err != LXW_NO_ERROR) {
        std::fprintf(stderr, "cannot write %s: %s\n", path.c_str(), lxw_strerror(err));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    bool ok = true;
    for (const auto& t : Templates)
        ok = Write(argv[1], t) && ok;
    return ok ? 0 : 1;
}
