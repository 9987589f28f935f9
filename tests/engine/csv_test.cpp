// Data tables: what is read, and that a row that would be misread refuses the whole table with its
// line and reason.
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
        const Resultado<std::vector<LinhaGrade>> r = Le_Tabela_Texto(t);
        ASSERT_TRUE(r) << r.motivo();
        EXPECT_EQ(*r, esperado);
    }
    // Only a time column: every row an exact failure of one unit; short rows are blank at the end.
    const Resultado<std::vector<LinhaGrade>> s = Le_Tabela_Texto("time\n5\n7\n");
    ASSERT_TRUE(s);
    EXPECT_EQ(*s, (std::vector<LinhaGrade>{{"5", ""}, {"7", ""}}));
    const Resultado<std::vector<LinhaGrade>> curta = Le_Tabela_Texto("time,state,qty\n5,S\n");
    ASSERT_TRUE(curta);
    EXPECT_EQ(*curta, (std::vector<LinhaGrade>{{"5", "SUSP"}}));
}

struct CasoRecusa {
    const char* nome;
    const char* tabela;
    const char* motivo;  // English words of the refusal
};

class TabelaRecusada : public testing::TestWithParam<CasoRecusa> {};

TEST_P(TabelaRecusada, NamesTheLineAndTheReason) {
    const Resultado<std::vector<LinhaGrade>> r = Le_Tabela_Texto(GetParam().tabela);
    ASSERT_FALSE(r);
    EXPECT_EQ(r.motivo(), GetParam().motivo);
    EXPECT_EQ(TipoDeFalha(r.falha().codigo), TipoFalha::Leitura);
}

const CasoRecusa Recusas[] = {
    {"negative_quantity", "time,qty\n10,2\n20,-3\n", "line 3: the quantity \"-3\" is not a whole number of 1 or more"},
    {"fractional_quantity", "time,qty\n10,2.5\n", "line 2: the quantity \"2.5\" is not a whole number of 1 or more"},
    {"zero_quantity", "time,qty\n10,0\n", "line 2: the quantity \"0\" is not a whole number of 1 or more"},
    {"from_above_time", "time,from\n10,12\n", "line 2: from \"12\" is not a number from 0 up to below the time"},
    {"from_equal_time", "time,from\n10,10\n", "line 2: from \"10\" is not a number from 0 up to below the time"},
    {"suspension_with_from", "time,state,from\n10,S,5\n",
     "line 2: a suspension has no from time (only a failure found at an inspection)"},
    {"unknown_state", "time,state\n10,X\n", "line 2: the state \"X\" is neither F (failed) nor S (suspended)"},
    {"time_not_a_number", "time\n10\n12a\n", "line 3: the time \"12a\" is not a number above 0"},
    {"time_zero", "time\n0\n", "line 2: the time \"0\" is not a number above 0"},
    {"time_blank", "time,state\n,S\n", "line 2: the time \"\" is not a number above 0"},
    {"too_many_fields", "time,state\n10,F,3\n", "line 2: more fields than the first line names"},
    {"open_quote", "time,state\n10,\"F\n", "line 2: a quoted field is not closed"},
    {"typo_in_header", "time,qyt\n10,2\n", "the column \"qyt\" is none of time, state, qty, from"},
    {"column_twice", "time,qty,quantidade\n10,2,3\n", "the column \"quantidade\" is named twice"},
    {"no_time_column", "state,qty\nF,2\n", "the first line names no time column"},
    {"no_header", "10,F\n20,S\n", "the first line must name the columns: time, and optionally state, qty, from"},
    {"empty", "\n\n", "the first line must name the columns: time, and optionally state, qty, from"},
    {"header_only", "time,state\n", "the file holds no data row"},
    {"time_with_inner_blank", "time\n1 0\n", "line 2: the time \"1 0\" is not a number above 0"},
    {"line_end_inside_quotes", "time,state\n10,\"F\nS\"\n5,Q\n",
     "line 2: the state \"F\nS\" is neither F (failed) nor S (suspended)"},
};
INSTANTIATE_TEST_SUITE_P(Casos, TabelaRecusada, testing::ValuesIn(Recusas),
                         [](const auto& i) { return std::string(i.param.nome); });

TEST(Tabela, TellsTablesFromStudiesByTheirName) {
    EXPECT_TRUE(E_Tabela("fleet.csv"));
    EXPECT_TRUE(E_Tabela("/a/b/FLEET.TSV"));
    EXPECT_FALSE(E_Tabela("fleet.orv"));
    EXPECT_FALSE(E_Tabela("csv"));
}

}  // namespace
}  // namespace orv
