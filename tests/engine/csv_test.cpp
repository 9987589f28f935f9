// Data tables: what is read, that a row that would be misread refuses the whole table with its line
// and reason, and the study a table becomes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "csv.h"

namespace orv {
namespace {

TEST(Tabela, ReadsAnySeparatorCaseOrderAndLineEnd) {
    const std::vector<LinhaGrade> esperado = {
        {"100", "", "", ""}, {"250.5", "SUSP", "40", ""}, {"300", "", "3", "200"}, {"120", "", "", "0"}};
    const char* const tabelas[] = {
        "time,state,qty,from\n100,F,,\n250.5,S,40,\n300,F,3,200\n120,,,0\n",
        "\xEF\xBB\xBFQty;TIME;From;State\r\n;100;;f\r\n40;250.5;;s\r\n\r\n3;300;200;F\r\n;120;0;\r\n",
        "tempo\testado\tquantidade\tdesde\r100\tF\t\t\r250.5\tS\t40\t\r300\tF\t3\t200\r120\t\t\t0",
        "\n  time , \"state\" ,quant,desde\n 100 ,\"F\",,\n\"250.5\",S,\"40\",\n300,F,3,200\n120,,,0\n\n",
    };
    for (const char* t : tabelas) {
        SCOPED_TRACE(t);
        const Resultado<LinhasDaGrade> r = Le_Tabela_Texto(t);
        ASSERT_TRUE(r) << r.motivo();
        EXPECT_EQ(*r, esperado);
    }
    // Only a time column: every row an exact failure of one unit; short rows are blank at the end.
    const Resultado<LinhasDaGrade> s = Le_Tabela_Texto("time\n5\n7\n");
    ASSERT_TRUE(s);
    EXPECT_EQ(*s, (std::vector<LinhaGrade>{{"5", ""}, {"7", ""}}));
    const Resultado<LinhasDaGrade> curta = Le_Tabela_Texto("time,state,qty\n5,S\n");
    ASSERT_TRUE(curta);
    EXPECT_EQ(*curta, (std::vector<LinhaGrade>{{"5", "SUSP"}}));
}

struct CasoRecusa {
    const char* nome;
    std::string tabela;
    std::string motivo;  // English words of the refusal
};

class TabelaRecusada : public testing::TestWithParam<CasoRecusa> {};

TEST_P(TabelaRecusada, NamesTheLineAndTheReason) {
    const Resultado<LinhasDaGrade> r = Le_Tabela_Texto(GetParam().tabela);
    ASSERT_FALSE(r);
    EXPECT_EQ(r.motivo(), GetParam().motivo);
    EXPECT_EQ(TipoDeFalha(r.falha().codigo), TipoFalha::Leitura);
}

// The words of a refused time, quantity or from cell.
std::string Tempo(const char* linha, const char* texto) {
    return std::string("line ") + linha + ": the time \"" + texto +
           "\" is not a number above 0 (digits with a decimal point, no thousands separator)";
}
std::string Quantidade(const char* linha, const char* texto) {
    return std::string("line ") + linha + ": the quantity \"" + texto + "\" is not a whole number from 1 to 10^15";
}
std::string Desde(const char* linha, const char* texto) {
    return std::string("line ") + linha + ": from \"" + texto +
           "\" is not a number from 0 up to below the time (digits with a decimal point)";
}

const CasoRecusa Recusas[] = {
    {"negative_quantity", "time,qty\n10,2\n20,-3\n", Quantidade("3", "-3")},
    {"fractional_quantity", "time,qty\n10,2.5\n", Quantidade("2", "2.5")},
    {"zero_quantity", "time,qty\n10,0\n", Quantidade("2", "0")},
    {"from_above_time", "time,from\n10,12\n", Desde("2", "12")},
    {"from_equal_time", "time,from\n10,10\n", Desde("2", "10")},
    {"suspension_with_from", "time,state,from\n10,S,5\n",
     "line 2: a suspension has no from time (only a failure found at an inspection)"},
    {"unknown_state", "time,state\n10,X\n", "line 2: the state \"X\" is neither F (failed) nor S (suspended)"},
    {"time_not_a_number", "time\n10\n12a\n", Tempo("3", "12a")},
    {"time_zero", "time\n0\n", Tempo("2", "0")},
    {"time_blank", "time,state\n,S\n", Tempo("2", "")},
    {"too_many_fields", "time,state\n10,F,3\n", "line 2: more fields than the first line names"},
    {"open_quote", "time,state\n10,\"F\n", "line 2: a quoted field is not closed"},
    {"typo_in_header", "time,qyt\n10,2\n", "the column \"qyt\" is none of time, state, qty, from"},
    {"column_twice", "time,qty,quantidade\n10,2,3\n", "the column \"quantidade\" is named twice"},
    {"no_time_column", "state,qty\nF,2\n", "the first line names no time column"},
    {"no_header", "10,F\n20,S\n", "the first line must name the columns: time, and optionally state, qty, from"},
    {"empty", "\n\n", "the first line must name the columns: time, and optionally state, qty, from"},
    {"header_only", "time,state\n", "the file holds no data row"},
    {"time_with_inner_blank", "time\n1 0\n", Tempo("2", "1 0")},
    {"line_end_inside_quotes", "time,state\n10,\"F\nS\"\n5,Q\n",
     "line 2: the state \"F\nS\" is neither F (failed) nor S (suspended)"},

    // A table's numbers are decimals with a point: what the grid's reading would take otherwise
    // (a comma as the decimal point, &H and &O, a D exponent, blanks inside) is refused, never
    // read as another number ("1,500" as 1.5, "&H10" as 16, "1D3" as 1000).
    {"thousands_separator_quoted", "time,state\n\"1,500\",F\n", Tempo("2", "1,500")},
    {"thousands_separator_with_semicolons", "time;state\n1,500;F\n", Tempo("2", "1,500")},
    {"decimal_comma_in_from", "time;from\n10;0,5\n", Desde("2", "0,5")},
    {"hexadecimal", "time\n&H10\n", Tempo("2", "&H10")},
    {"octal", "time\n&O17\n", Tempo("2", "&O17")},
    {"d_exponent", "time\n1D3\n", Tempo("2", "1D3")},
    {"inf", "time\ninf\n", Tempo("2", "inf")},
    {"nan", "time\nnan\n", Tempo("2", "nan")},
    {"two_points", "time\n1.5.3\n", Tempo("2", "1.5.3")},
    {"exponent_without_digits", "time\n1e\n", Tempo("2", "1e")},
    {"a_point_alone", "time\n.\n", Tempo("2", ".")},
    {"a_sign_alone", "time\n+\n", Tempo("2", "+")},
    {"c_hexadecimal", "time\n0x10\n", Tempo("2", "0x10")},
    {"digit_separator", "time\n1_000\n", Tempo("2", "1_000")},
    {"beyond_a_float", "time\n1e39\n", Tempo("2", "1e39")},
    {"below_a_float", "time\n1e-50\n", Tempo("2", "1e-50")},
    {"negative_time", "time\n-5\n", Tempo("2", "-5")},
    {"from_with_a_thousands_separator", "time,from\n2000,\"1,500\"\n", Desde("2", "1,500")},

    // Quantities and their sum stay within what a study holds, refused by the line they pass it on.
    {"quantity_above_10_15", "time,qty\n10,1000000000000001\n", Quantidade("2", "1000000000000001")},
    {"quantity_with_a_sign", "time,qty\n10,+3\n", Quantidade("2", "+3")},
    {"quantity_with_an_exponent", "time,qty\n10,1e3\n", Quantidade("2", "1e3")},
    {"units_of_the_rows_above_10_15", "time,qty\n10,600000000000000\n20,\n30,400000000000000\n",
     "line 4: the units of the rows up to this line pass 10^15, the most a study holds"},

    // Separators past the header's columns: the line is refused however many follow; a line of
    // separators alone is blank and skipped, and the lines after it keep their numbers.
    {"a_million_separators", "time\n5" + std::string(1'000'000, ',') + "\n", "line 2: more fields than the first line names"},
    {"text_in_a_field_past_the_columns", "time\n5,,,,\"x\"\n", "line 2: more fields than the first line names"},
    {"a_line_of_separators_is_blank", "time\n" + std::string(100'000, ',') + "\n5\nx\n", Tempo("4", "x")},
    {"a_header_of_more_columns", "time,state,qty,from,time,x\n5\n", "the column \"time\" is named twice"},
};
INSTANTIATE_TEST_SUITE_P(Casos, TabelaRecusada, testing::ValuesIn(Recusas),
                         [](const auto& i) { return std::string(i.param.nome); });

// Decimal numbers as other programs write them are read whole, as typed (blanks around a cell
// dropped); quantities as digits from 1 to 10^15.
TEST(Tabela, ReadsDecimalNumbersAsWritten) {
    struct {
        const char* tabela;
        LinhaGrade linha;
    } casos[] = {
        {"time\n1.050000000000000000e+02\n", {"1.050000000000000000e+02", ""}},  // numpy's savetxt
        {"time\n12345678901\n", {"12345678901", ""}},
        {"time\n1.23456e+10\n", {"1.23456e+10", ""}},
        {"time\n1E-2\n", {"1E-2", ""}},
        {"time\n+2\n", {"+2", ""}},
        {"time\n.5\n", {".5", ""}},
        {"time\n5.\n", {"5.", ""}},
        {"time,from\n\" 2.5 \",0\n", {"2.5", "", "", "0"}},
        {"time,qty\n7,1000000000000000\n", {"7", "", "1000000000000000", ""}},
        {"time,qty\n7,007\n", {"7", "", "007", ""}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tabela);
        const Resultado<LinhasDaGrade> r = Le_Tabela_Texto(c.tabela);
        ASSERT_TRUE(r) << r.motivo();
        EXPECT_EQ(*r, (LinhasDaGrade{c.linha}));
    }
}

// The study a table becomes, the same from the window's Import and the command line: a title or
// unit with a control character (a file name may hold one) is written with a blank in its place,
// so the study written reads back; the sample size is the units of the rows.
TEST(Tabela, BecomesAStudyThatReadsBack) {
    EXPECT_EQ(Titulo_Da_Tabela("/dados/pump fleet.2024.csv"), "pump fleet.2024");
    EXPECT_EQ(Titulo_Da_Tabela("fleet"), "fleet");
    EXPECT_EQ(Titulo_Da_Tabela(".csv"), ".csv");
    const Resultado<LinhasDaGrade> linhas = Le_Tabela_Texto("time,state,qty\n100,F,3\n200,S,\n300,F,1000\n");
    ASSERT_TRUE(linhas) << linhas.motivo();
    const Estudo e = Estudo_Da_Tabela(*linhas, "a\x01" "b\x1b[2J\tc\x7f", "h\r\n");
    EXPECT_EQ(e.TxtTitul, "a b [2J\tc ");  // a tab is text a study line holds
    EXPECT_EQ(e.TxtUnidade, "h  ");
    EXPECT_EQ(e.TxtAmostra, "1004");
    EXPECT_EQ(Estudo_Da_Tabela(*linhas, "t").TxtUnidade, "Hs");
    const Resultado<TextoEstudo> t = Texto_Estudo(e, '.');
    ASSERT_TRUE(t) << t.motivo();
    const LeituraEstudo r = Le_Estudo_Texto(t->conteudo);
    ASSERT_TRUE(r.ok()) << r.motivo();
    EXPECT_EQ(r.estudo.TxtTitul, e.TxtTitul);
    EXPECT_EQ(r.estudo.grade, e.grade);
}

TEST(Tabela, TellsTablesFromStudiesByTheirName) {
    EXPECT_TRUE(E_Tabela("fleet.csv"));
    EXPECT_TRUE(E_Tabela("/a/b/FLEET.TSV"));
    EXPECT_FALSE(E_Tabela("fleet.orv"));
    EXPECT_FALSE(E_Tabela("csv"));
}

}  // namespace
}  // namespace orv
