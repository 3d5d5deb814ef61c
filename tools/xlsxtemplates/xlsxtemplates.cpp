// Build-time tool: writes the empty import templates (header row only) into
// the given folder, normally the staged program's "import" folder.
//   tarvisto-xlsxtemplates <folder>
#include <xlsxwriter.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

struct Template {
    const char* file;
    const char* sheet;
    std::vector<const char*> columns;
};

// The column names are the ones the imports look up, so they must stay as
// they are; only their order is free.
const std::vector<Template> Templates = {
    {"imp_jo.xlsx", "Struktura jednostki",
     {"Komórka organizacyjna", "Symbol komórki", "Typ komórki", "Stanowisko pracy", "Symbol stanowiska pracy",
      "Imię i nazwisko"}},
    // The periodic and the annual verification import the same sheet.
    {"imp_wo.xlsx", "Lista kontrolna", {"Numer", "Pytanie", "Odpowiedź", "Uwagi"}},
    {"imp_wr.xlsx", "Lista kontrolna", {"Numer", "Pytanie", "Odpowiedź", "Uwagi"}},
};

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
