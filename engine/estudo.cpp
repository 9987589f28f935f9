// Reading and writing study files.
#include "estudo.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "arquivos.h"
#include "numeros.h"
#include "textos.h"

namespace orv {
namespace {

// Files are UTF-8; a line that is not valid UTF-8 comes from an 8-bit character set and is
// read as Latin-1, so older studies keep their accents.
bool UTF8Valido(const std::string& s) {
    std::size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        int extra = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xE ? 2 : (c >> 3) == 0x1E ? 3 : -1;
        if (extra < 0 || i + static_cast<std::size_t>(extra) >= s.size()) return false;
        for (int k = 1; k <= extra; ++k)
            if ((static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]) >> 6) != 0x2) return false;
        i += static_cast<std::size_t>(extra) + 1;
    }
    return true;
}

std::string Latin1ParaUTF8(const std::string& s) {
    std::string r;
    for (char ch : s) {
        const auto c = static_cast<unsigned char>(ch);
        if (c < 0x80) {
            r += ch;
        } else {
            r += static_cast<char>(0xC0 | (c >> 6));
            r += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return r;
}

// Byte offsets of the characters of a UTF-8 text.
std::vector<std::size_t> Inicios(const std::string& s) {
    std::vector<std::size_t> v;
    for (std::size_t i = 0; i < s.size(); ++i)
        if ((static_cast<unsigned char>(s[i]) >> 6) != 0x2) v.push_back(i);
    return v;
}

// Characters [primeiro, primeiro + quantos) of a UTF-8 text, counted from 0.
std::string Trecho(const std::string& s, std::size_t primeiro, std::size_t quantos) {
    const auto ini = Inicios(s);
    if (primeiro >= ini.size()) return {};
    const std::size_t a = ini[primeiro];
    const std::size_t fim = primeiro + quantos;
    const std::size_t b = fim >= ini.size() ? s.size() : ini[fim];
    return s.substr(a, b - a);
}

std::size_t Comprimento(const std::string& s) {
    return static_cast<std::size_t>(
        std::count_if(s.begin(), s.end(), [](char c) { return (static_cast<unsigned char>(c) >> 6) != 0x2; }));
}

std::string SemBrancosADireita(std::string s) {
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

std::string SemBrancosAEsquerda(const std::string& s) {
    std::size_t i = 0;
    while (i < s.size() && s[i] == ' ') ++i;
    return s.substr(i);
}

std::string PrimeiroCaractere(const std::string& s) { return Trecho(s, 0, 1); }

// Control characters other than the tab: a reader takes a line holding one for binary data.
bool Controle(unsigned char c) { return (c < 0x20 && c != '\t') || c == 0x7F; }

class Linhas {
public:
    explicit Linhas(const std::string& conteudo) : s_(conteudo) {}
    // The next line without its line ending; false at the end of the file.
    bool proxima(std::string& linha) {
        if (pos_ >= s_.size()) return false;
        std::size_t fim = pos_;
        while (fim < s_.size() && s_[fim] != '\n' && s_[fim] != '\r') ++fim;
        if (fim - pos_ > LinhaMaximaEstudo) {
            longa_ = true;
            return false;
        }
        linha = s_.substr(pos_, fim - pos_);
        // A study is text: control characters other than the tab mean a binary file.
        for (unsigned char c : linha)
            if (Controle(c)) {
                binario_ = true;
                return false;
            }
        pos_ = fim;
        if (pos_ < s_.size() && s_[pos_] == '\r') ++pos_;
        if (pos_ < s_.size() && s_[pos_] == '\n') ++pos_;
        if (!UTF8Valido(linha)) linha = Latin1ParaUTF8(linha);
        ++numero_;
        return true;
    }
    int numero() const { return numero_; }
    bool binario() const { return binario_; }
    bool longa() const { return longa_; }

private:
    const std::string& s_;
    std::size_t pos_ = 0;
    int numero_ = 0;
    bool binario_ = false;
    bool longa_ = false;
};

}  // namespace

// ---- The grid's rows ------------------------------------------------------------------------------

namespace {

// The four cells of a row in order, as LinhasDaGrade stores them and the row form writes them.
constexpr std::string LinhaGrade::*CelulasGrade[] = {&LinhaGrade::tempo, &LinhaGrade::rotulo,
                                                     &LinhaGrade::quantidade, &LinhaGrade::desde};

}  // namespace

LinhasDaGrade::LinhasDaGrade(std::initializer_list<LinhaGrade> linhas) {
    for (const LinhaGrade& l : linhas) push_back(l);
}

LinhasDaGrade::LinhasDaGrade(const std::vector<LinhaGrade>& linhas) {
    for (const LinhaGrade& l : linhas) push_back(l);
}

LinhaGrade LinhasDaGrade::Armazenada(std::size_t k) const {
    LinhaGrade l;
    std::size_t inicio = k == 0 ? 0 : d_->fins[k * Celulas - 1];
    for (std::size_t j = 0; j < Celulas; ++j) {
        const std::size_t fim = d_->fins[k * Celulas + j];
        l.*CelulasGrade[j] = d_->texto.substr(inicio, fim - inicio);
        inicio = fim;
    }
    return l;
}

LinhaGrade LinhasDaGrade::operator[](std::size_t i) const {
    if (!d_) return {};
    const std::vector<std::size_t>& p = d_->posicoes;
    const auto onde = std::lower_bound(p.begin(), p.end(), i);
    if (onde == p.end() || *onde != i) return {};
    return Armazenada(static_cast<std::size_t>(onde - p.begin()));
}

LinhasDaGrade::Dados& LinhasDaGrade::Proprios() {
    if (!d_) d_ = std::make_shared<Dados>();
    else if (d_.use_count() > 1) d_ = std::make_shared<Dados>(*d_);
    return *d_;
}

void LinhasDaGrade::push_back(const LinhaGrade& linha) {
    if (!(linha == LinhaGrade{})) {
        Dados& d = Proprios();
        for (const auto c : CelulasGrade) {
            const std::string& celula = linha.*c;
            // Offsets are 32 bits: no grid a file or the window holds comes near 4 GiB of text.
            if (celula.size() > std::numeric_limits<std::uint32_t>::max() - d.texto.size())
                throw std::length_error("grid rows beyond 4 GiB of text");
            d.texto += celula;
            d.fins.push_back(static_cast<std::uint32_t>(d.texto.size()));
        }
        d.posicoes.push_back(total_);
    }
    ++total_;
}

void LinhasDaGrade::resize(std::size_t n) {
    if (n < total_ && Armazenadas() > 0 && d_->posicoes.back() >= n) {
        Dados& d = Proprios();
        const auto primeira = std::lower_bound(d.posicoes.begin(), d.posicoes.end(), n);
        const auto k = static_cast<std::size_t>(primeira - d.posicoes.begin());
        d.texto.resize(k == 0 ? 0 : d.fins[k * Celulas - 1]);
        d.fins.resize(k * Celulas);
        d.posicoes.resize(k);
    }
    total_ = n;
}

void LinhasDaGrade::clear() {
    d_.reset();
    total_ = 0;
}

bool LinhasDaGrade::operator==(const LinhasDaGrade& o) const {
    if (total_ != o.total_ || Armazenadas() != o.Armazenadas()) return false;
    if (Armazenadas() == 0 || d_ == o.d_) return true;
    return d_->posicoes == o.d_->posicoes && d_->fins == o.d_->fins && d_->texto == o.d_->texto;
}

std::vector<LinhaGrade> LinhasDaGrade::Vetor() const {
    std::vector<LinhaGrade> v;
    v.reserve(total_);
    for (LinhaGrade l : *this) v.push_back(std::move(l));
    return v;
}

bool LinhasDaGrade::const_iterator::EmArmazenada() const {
    return armazenada_ < g_->Armazenadas() && g_->Posicao(armazenada_) == linha_;
}

LinhaGrade LinhasDaGrade::const_iterator::operator*() const {
    return EmArmazenada() ? g_->Armazenada(armazenada_) : LinhaGrade{};
}

LinhasDaGrade::const_iterator& LinhasDaGrade::const_iterator::operator++() {
    if (EmArmazenada()) ++armazenada_;
    ++linha_;
    return *this;
}

std::string TextoDeUmaLinha(std::string texto) {
    for (char& c : texto)
        if (Controle(static_cast<unsigned char>(c))) c = ' ';
    return texto;
}

const char* Letra(SimNao v) { return v == SimNao::Sim ? "Y" : "N"; }
const char* Letra(MetodoEstimacao v) {
    return v == MetodoEstimacao::Verossimilhanca ? "E" : v == MetodoEstimacao::Weibayes ? "W" : "G";
}
const char* Letra(ExibeIC v) { return v == ExibeIC::Sim ? "S" : v == ExibeIC::Nao ? "N" : " "; }

namespace {

// Only "Y" is yes, only "E" is maximum likelihood and "W" Weibayes (the run fits any other letter
// by median ranks), only "S" shows the confidence curves; an empty line leaves the switch blank.
SimNao SimNaoDe(const std::string& letra) { return letra == "Y" ? SimNao::Sim : SimNao::Nao; }
MetodoEstimacao MetodoDe(const std::string& letra) {
    if (letra == "W") return MetodoEstimacao::Weibayes;
    return letra == "E" ? MetodoEstimacao::Verossimilhanca : MetodoEstimacao::Grafico;
}
ExibeIC ExibeICDe(const std::string& letra) {
    if (letra.empty()) return ExibeIC::Branco;
    return letra == "S" ? ExibeIC::Sim : ExibeIC::Nao;
}

void AplicaCores(const Estudo& e, ConfiguracaoGraficos& c) {
    c.CorFundo = e.CorFundo;
    c.CorEixos = e.CorEixos;
    c.CorCurva = e.CorCurva;
    c.CorBarras = e.CorBarras;
}

}  // namespace

void CopiaOpcoesDoEstado(const OpcoesCalculo& o, const ConfiguracaoGraficos& c, Estudo& e) {
    e.CorFundo = c.CorFundo;
    e.CorEixos = c.CorEixos;
    e.CorCurva = c.CorCurva;
    e.CorBarras = c.CorBarras;
    e.Calculado = o.Calculado;
    e.Metodo = o.Metodo;
    e.BetaWeibayes = o.Metodo == MetodoEstimacao::Weibayes ? o.BetaWeibayes : 0.0f;
    e.LimitePearson = o.LimitePearson;
    e.EscalasUsuario = o.EscalasUsuario;
    e.WeibullIni = c.WeibullIni;
    e.WeibullFim = c.WeibullFim;
    e.MostraIC = c.MostraIC;
    e.HistMin = c.HistMin;
    e.HistMax = c.HistMax;
    e.HistClasses = c.HistClasses;
    e.EscalaFim = c.EscalaFim;
}

void AplicaOpcoesAoEstado(const Estudo& e, OpcoesCalculo& o, ConfiguracaoGraficos& c) {
    AplicaCores(e, c);
    o.Calculado = e.Calculado;
    o.Metodo = e.Metodo;
    if (e.Metodo == MetodoEstimacao::Weibayes) o.BetaWeibayes = e.BetaWeibayes;
    o.LimitePearson = e.LimitePearson;
    if (e.Calculado == SimNao::Sim) {
        o.EscalasUsuario = e.EscalasUsuario;
        if (e.EscalasUsuario == SimNao::Sim) {
            c.WeibullIni = e.WeibullIni;
            c.WeibullFim = e.WeibullFim;
            c.MostraIC = e.MostraIC;
            c.HistMin = e.HistMin;
            c.HistMax = e.HistMax;
            c.HistClasses = e.HistClasses;
            c.EscalaFim = e.EscalaFim;
        }
    }
}

void AplicaLeituraAoEstado(const LeituraEstudo& leitura, Graficos& g) {
    const Estudo& e = leitura.estudo;
    if (leitura.caixasLidas) g.dados.TamAmostra = leitura.TamAmostra;
    if (leitura.ok()) {
        AplicaOpcoesAoEstado(e, g.opcoes, g.config);
    } else if (leitura.coresLidas) {
        AplicaCores(e, g.config);
    }
}

namespace {

// ---- The study file as one table of fields ----------------------------------------------------

// The reading side: the file's lines and how far the read got.
struct Leitor {
    Linhas linhas;
    LeituraEstudo& r;
    bool formaLinhas = false;  // the row form: the rows' count follows the sample size
    std::int64_t numLinhas = 0;
    int linhaContagem = 0;     // the line of that count

    // The next line; nothing, with the read's failure set, at the end of the file or at a line
    // that no study holds.
    std::optional<std::string> Proxima() {
        std::string l;
        if (linhas.proxima(l)) return l;
        const std::string proxima = std::to_string(linhas.numero() + 1);
        if (linhas.binario()) Falhou(CodigoFalha::EstudoLinhaBinaria, {proxima});
        else if (linhas.longa()) Falhou(CodigoFalha::EstudoLinhaLonga, {proxima, TextoTamanho(LinhaMaximaEstudo)});
        else Falhou(CodigoFalha::EstudoTerminaCedo, {std::to_string(linhas.numero())});
        return std::nullopt;
    }
    bool Falhou(CodigoFalha codigo, std::vector<std::string> valores = {}) {
        r.resultado = Falha(codigo, std::move(valores));
        return false;
    }
};

// The writing side: the lines, CR LF each, the first one longer than a reader takes, and the
// sample size the rows follow.
struct Escritor {
    char sep = '.';
    std::int64_t N = 0;
    bool formaLinhas = false;
    std::string conteudo;
    int numero = 0, longa = 0;
    bool grande = false;  // past what a reader takes: the rest is not kept
    void Linha(const std::string& x) {
        ++numero;
        if (x.size() > LinhaMaximaEstudo && !longa) longa = numero;
        if (grande || conteudo.size() + x.size() + 2 > TamanhoMaximoEstudo) {
            grande = true;
            return;
        }
        conteudo += x;
        conteudo += "\r\n";
    }
};

// When a field's lines are in the file: always, in a calculated study, in a calculated study
// whose chart scales the user set, or in a calculated study fitted by Weibayes.
enum class Presenca { Sempre, Calculado, EscalasUsuario, Weibayes };

bool Presente(Presenca p, const Estudo& e) {
    if (p == Presenca::Sempre) return true;
    if (e.Calculado != SimNao::Sim) return false;
    if (p == Presenca::Weibayes) return e.Metodo == MetodoEstimacao::Weibayes;
    return p == Presenca::Calculado || e.EscalasUsuario == SimNao::Sim;
}

// What a read that got past a field gives the window when a later one fails.
enum class Marco { Nenhum, Caixa, Amostra, Cores };

// One field: when it is there, how it is read and written. Every field is one line but the grid
// rows, one line for each unit of the sample size.
struct CampoEstudo {
    Presenca presenca;
    Marco marco;
    bool (*le)(Leitor&, Estudo&);
    void (*escreve)(const Estudo&, Escritor&);
};

// A box's text, read as it stands; a line break inside it is written as a blank.
template <std::string Estudo::*M>
constexpr CampoEstudo Texto() {
    return {Presenca::Sempre, Marco::Caixa,
            [](Leitor& l, Estudo& e) {
                const auto linha = l.Proxima();
                if (linha) e.*M = *linha;
                return linha.has_value();
            },
            [](const Estudo& e, Escritor& w) { w.Linha(TextoDeUmaLinha(e.*M)); }};
}

// A box holding a number: read as it stands (the blanks of the printed form stay), written as the
// printed form of the float it reads as.
template <std::string Estudo::*M>
constexpr CampoEstudo NumeroDeCaixa() {
    return {Presenca::Sempre, Marco::Caixa, Texto<M>().le,
            [](const Estudo& e, Escritor& w) { w.Linha(NumeroImpresso(Converte_Numero(e.*M), w.sep)); }};
}

// Blanks and tabs only: no text (the row form writes a tab inside a cell as a blank).
bool EmBranco(const std::string& s) { return s.find_first_not_of(" \t") == std::string::npos; }

bool LinhaVazia(const LinhaGrade& l) {
    for (const auto c : CelulasGrade)
        if (!EmBranco(l.*c)) return false;
    return true;
}

// The rows up to the last one with text: the row form leaves the grid's blank rows after it out.
std::size_t LinhasComTexto(const Estudo& e) {
    for (std::size_t k = e.grade.Armazenadas(); k > 0; --k)
        if (!LinhaVazia(e.grade.Armazenada(k - 1))) return e.grade.Posicao(k - 1) + 1;
    return 0;
}

// A whole number of units or rows in the row form: digits, at most MaxUnidades.
std::optional<std::int64_t> Contagem(const std::string& linha) {
    const std::string t = SemBrancosADireita(SemBrancosAEsquerda(linha));
    if (t.empty() || t.size() > 16) return std::nullopt;
    std::int64_t n = 0;
    for (char c : t) {
        if (c < '0' || c > '9') return std::nullopt;
        n = n * 10 + (c - '0');
    }
    if (n > MaxUnidades) return std::nullopt;
    return n;
}

// The sample size: a 16-bit whole number, which decides the rows that follow; or the row form's
// mark, then the sample size and the number of rows.
constexpr CampoEstudo Amostra() {
    return {Presenca::Sempre, Marco::Amostra,
            [](Leitor& l, Estudo& e) {
                const auto linha = l.Proxima();
                if (!linha) return false;
                if (SemBrancosADireita(*linha) == MarcaFormaLinhas) {
                    const auto amostra = l.Proxima();
                    if (!amostra) return false;
                    const auto n = Contagem(*amostra);
                    if (!n) return l.Falhou(CodigoFalha::EstudoAmostraIlegivel, {std::to_string(l.linhas.numero())});
                    const auto linhas = l.Proxima();
                    if (!linhas) return false;
                    const auto numero = Contagem(*linhas);
                    if (!numero) return l.Falhou(CodigoFalha::EstudoLinhasIlegiveis, {std::to_string(l.linhas.numero())});
                    l.formaLinhas = true;
                    l.numLinhas = *numero;
                    l.linhaContagem = l.linhas.numero();
                    l.r.TamAmostra = *n;
                    e.TxtAmostra = *amostra;
                    return true;
                }
                const auto n = ArredondaInteiro(Val(*linha));
                if (!n) return l.Falhou(CodigoFalha::EstudoAmostraIlegivel, {std::to_string(l.linhas.numero())});
                l.r.TamAmostra = *n;
                e.TxtAmostra = *linha;
                return true;
            },
            [](const Estudo& e, Escritor& w) {
                if (!w.formaLinhas) {
                    w.Linha(NumeroImpresso(static_cast<std::int16_t>(w.N)));
                    return;
                }
                w.Linha(MarcaFormaLinhas);
                w.Linha(std::to_string(w.N));
                w.Linha(std::to_string(LinhasComTexto(e)));
            }};
}

// The columns of a grid row: a fixed width (0: the rest of the line), how much of it is read,
// and whether trailing blanks are the padding of the width. The design's form holds the first two;
// the row form all four, separated by tabs.
struct ColunaGrade {
    std::string LinhaGrade::*celula;
    std::size_t largura;
    std::size_t lidos;
    bool preenchida;
};
constexpr ColunaGrade ColunasGrade[] = {
    {&LinhaGrade::tempo, 10, 10, true},   // the time as typed, its first ten characters
    {&LinhaGrade::rotulo, 0, 50, false},  // the label, read up to its 50th character
};

// Whether the design's columns give the row back whole: each cell as written (its trailing blanks
// the padding of a fixed width) no longer than what is read of it. A longer time or label goes to
// the row form, which keeps every cell whole.
bool CabeNaFormaDoProjeto(const LinhaGrade& linha) {
    for (const ColunaGrade& c : ColunasGrade) {
        std::string celula = TextoDeUmaLinha(linha.*c.celula);
        if (c.preenchida) celula = SemBrancosADireita(celula);
        if (Comprimento(celula) > c.lidos) return false;
    }
    return true;
}

// A cell in the row form: one line, no tab inside.
std::string CelulaLinhas(const std::string& s) {
    std::string t = TextoDeUmaLinha(s);
    for (char& c : t)
        if (c == '\t') c = ' ';
    return t;
}

// The row form's rows: as many as its count says, each its four cells between tabs. A row without
// text is read as an empty one, which takes no memory, and the rows past the last one with text
// are left out, as the writer leaves them out.
bool LeFormaLinhas(Leitor& l, Estudo& e) {
    e.grade.clear();
    for (std::int64_t i = 1; i <= l.numLinhas; ++i) {
        const auto texto = l.Proxima();
        if (!texto) return false;
        LinhaGrade linha;
        std::size_t inicio = 0;
        for (const auto c : CelulasGrade) {
            const std::size_t fim = std::min(texto->find('\t', inicio), texto->size());
            if (inicio <= texto->size()) linha.*c = texto->substr(inicio, fim - inicio);
            inicio = fim + 1;
        }
        e.grade.push_back(LinhaVazia(linha) ? LinhaGrade{} : std::move(linha));
    }
    e.grade.resize(LinhasComTexto(e));
    return true;
}

// The design's form: N rows. The grid's 199 are kept as read; rows past them are kept up to the
// last one with text, so nothing typed there is lost.
constexpr CampoEstudo Grade() {
    return {Presenca::Sempre, Marco::Nenhum,
            [](Leitor& l, Estudo& e) {
                if (l.formaLinhas) return LeFormaLinhas(l, e);
                e.grade.clear();
                std::size_t brancasPendentes = 0;
                for (int i = 1; i <= l.r.TamAmostra; ++i) {
                    const auto texto = l.Proxima();
                    if (!texto) return false;
                    LinhaGrade linha;
                    bool vazia = true;
                    std::size_t inicio = 0;
                    for (const ColunaGrade& c : ColunasGrade) {
                        std::string celula = Trecho(*texto, inicio, c.lidos);
                        if (c.preenchida) celula = SemBrancosADireita(celula);
                        vazia = vazia && EmBranco(celula);
                        linha.*c.celula = std::move(celula);
                        inicio += c.largura;
                    }
                    if (i <= LinhasGrade) {
                        e.grade.push_back(std::move(linha));
                    } else if (vazia) {
                        ++brancasPendentes;
                    } else {
                        e.grade.resize(e.grade.size() + brancasPendentes);
                        brancasPendentes = 0;
                        e.grade.push_back(std::move(linha));
                    }
                }
                return true;
            },
            [](const Estudo& e, Escritor& w) {
                if (w.formaLinhas) {
                    const std::size_t linhas = LinhasComTexto(e);
                    auto proxima = e.grade.begin();
                    for (std::size_t i = 0; i < linhas && !w.grande; ++i, ++proxima) {
                        // A row without text is written empty, as it is read.
                        const LinhaGrade linha = LinhaVazia(*proxima) ? LinhaGrade{} : *proxima;
                        std::string texto;
                        for (const auto c : CelulasGrade) {
                            if (c != CelulasGrade[0]) texto += '\t';
                            texto += CelulaLinhas(linha.*c);
                        }
                        w.Linha(texto);
                    }
                    return;
                }
                // A sample size below 1 writes no rows (as a signed count: never a wrap to a huge one).
                for (std::int64_t n = 0; n < w.N; ++n) {
                    const auto i = static_cast<std::size_t>(n);
                    const LinhaGrade linha = i < e.grade.size() ? e.grade[i] : LinhaGrade{};
                    std::string texto;
                    for (const ColunaGrade& c : ColunasGrade) {
                        std::string celula = TextoDeUmaLinha(linha.*c.celula);
                        if (c.largura > 0) {
                            celula = Trecho(celula, 0, c.largura);
                            celula.append(c.largura - Comprimento(celula), ' ');
                        }
                        texto += celula;
                    }
                    w.Linha(texto);
                }
            }};
}

// A colour: a double in the printed form with 15 digits. In the row form, where every row holds
// tabs, a line with a tab here is a row the count left out: the count is refused rather than the
// row read as a colour.
template <double Estudo::*M>
constexpr CampoEstudo Cor(Marco marco = Marco::Nenhum) {
    return {Presenca::Sempre, marco,
            [](Leitor& l, Estudo& e) {
                const auto linha = l.Proxima();
                if (!linha) return false;
                if (l.formaLinhas && linha->find('\t') != std::string::npos)
                    return l.Falhou(CodigoFalha::EstudoLinhasAlemDaContagem,
                                    {std::to_string(l.linhaContagem), std::to_string(l.numLinhas),
                                     std::to_string(l.linhas.numero())});
                e.*M = Val(*linha);
                return true;
            },
            [](const Estudo& e, Escritor& w) { w.Linha(NumeroImpresso(e.*M, w.sep)); }};
}

// Whether the study was calculated: only "Y" in the first column is. A study saved before Calc
// ends with the lines N, E and -1 in place of its options, as the design's example has it.
constexpr CampoEstudo Calculado() {
    return {Presenca::Sempre, Marco::Nenhum,
            [](Leitor& l, Estudo& e) {
                const auto linha = l.Proxima();
                if (linha) e.Calculado = SimNaoDe(PrimeiroCaractere(*linha));
                return linha.has_value();
            },
            [](const Estudo& e, Escritor& w) {
                w.Linha(Letra(e.Calculado));
                if (e.Calculado == SimNao::Sim) return;
                w.Linha("N");
                w.Linha("E");
                w.Linha(NumeroImpresso(std::int16_t{-1}));
            }};
}

// A flag: its letter, read as the first character after leading blanks.
template <auto M, auto Decodifica>
constexpr CampoEstudo Bandeira(Presenca presenca) {
    return {presenca, Marco::Nenhum,
            [](Leitor& l, Estudo& e) {
                const auto linha = l.Proxima();
                if (linha) e.*M = Decodifica(PrimeiroCaractere(SemBrancosAEsquerda(*linha)));
                return linha.has_value();
            },
            [](const Estudo& e, Escritor& w) { w.Linha(Letra(e.*M)); }};
}

// A 16-bit whole number: read from a number the user typed (a comma as the decimal point) or from
// the file's own form; a value out of range is the code's failure, naming the line.
template <std::int16_t Estudo::*M, bool Digitado, CodigoFalha Ilegivel>
constexpr CampoEstudo Inteiro(Presenca presenca) {
    return {presenca, Marco::Nenhum,
            [](Leitor& l, Estudo& e) {
                const auto linha = l.Proxima();
                if (!linha) return false;
                const double v = Digitado ? static_cast<double>(Converte_Numero(*linha)) : Val(*linha);
                const auto n = ArredondaInteiro(v);
                if (!n) return l.Falhou(Ilegivel, {std::to_string(l.linhas.numero())});
                e.*M = *n;
                return true;
            },
            [](const Estudo& e, Escritor& w) { w.Linha(NumeroImpresso(e.*M)); }};
}

// A chart scale: a double in the printed form, read through a float as the dialog's numbers are.
template <double Estudo::*M>
constexpr CampoEstudo Escala() {
    return {Presenca::EscalasUsuario, Marco::Nenhum,
            [](Leitor& l, Estudo& e) {
                const auto linha = l.Proxima();
                if (linha) e.*M = Converte_Numero(*linha);
                return linha.has_value();
            },
            [](const Estudo& e, Escritor& w) { w.Linha(NumeroImpresso(e.*M, w.sep)); }};
}

// The Weibayes marker line, which only a reader that knows Weibayes passes.
constexpr CampoEstudo Marca() {
    return {Presenca::Weibayes, Marco::Nenhum,
            [](Leitor& l, Estudo&) {
                const auto linha = l.Proxima();
                if (!linha) return false;
                if (SemBrancosADireita(SemBrancosAEsquerda(*linha)) != MarcaWeibayes)
                    return l.Falhou(CodigoFalha::EstudoMarcaWeibayes, {std::to_string(l.linhas.numero())});
                return true;
            },
            [](const Estudo&, Escritor& w) { w.Linha(MarcaWeibayes); }};
}

// The Weibayes shape: a float above 0, written with a double's digits so it reads back to itself.
constexpr CampoEstudo Forma() {
    return {Presenca::Weibayes, Marco::Nenhum,
            [](Leitor& l, Estudo& e) {
                const auto linha = l.Proxima();
                if (!linha) return false;
                // As a double first: the largest float, written with 15 digits, reads a little above
                // it and is still that float.
                std::string texto = *linha;
                if (const auto virgula = texto.find(','); virgula != std::string::npos) texto[virgula] = '.';
                const double v = Val(texto);
                constexpr double Maior = static_cast<double>(FLT_MAX) * (1.0 + 1e-14);
                if (!(v > 0 && v <= Maior) || !(static_cast<float>(std::min(v, static_cast<double>(FLT_MAX))) > 0))
                    return l.Falhou(CodigoFalha::EstudoFormaIlegivel, {std::to_string(l.linhas.numero())});
                e.BetaWeibayes = static_cast<float>(std::min(v, static_cast<double>(FLT_MAX)));
                return true;
            },
            [](const Estudo& e, Escritor& w) { w.Linha(NumeroImpresso(static_cast<double>(e.BetaWeibayes), w.sep)); }};
}

// The study file, line by line. Reading and writing are two walks over this list.
constexpr CampoEstudo CamposEstudo[] = {
    Texto<&Estudo::TxtTitul>(),
    NumeroDeCaixa<&Estudo::VidaMin>(),
    Texto<&Estudo::TxtUnidade>(),
    NumeroDeCaixa<&Estudo::TxtGarantia>(),
    NumeroDeCaixa<&Estudo::TxtVida>(),
    Amostra(),
    Grade(),
    Cor<&Estudo::CorFundo>(),
    Cor<&Estudo::CorEixos>(),
    Cor<&Estudo::CorCurva>(),
    Cor<&Estudo::CorBarras>(Marco::Cores),
    Calculado(),
    Bandeira<&Estudo::Metodo, MetodoDe>(Presenca::Calculado),
    Marca(),
    Forma(),
    Inteiro<&Estudo::LimitePearson, false, CodigoFalha::EstudoLimiteIlegivel>(Presenca::Calculado),
    Bandeira<&Estudo::EscalasUsuario, SimNaoDe>(Presenca::Calculado),
    Escala<&Estudo::WeibullIni>(),
    Escala<&Estudo::WeibullFim>(),
    Bandeira<&Estudo::MostraIC, ExibeICDe>(Presenca::EscalasUsuario),
    Escala<&Estudo::HistMin>(),
    Escala<&Estudo::HistMax>(),
    Inteiro<&Estudo::HistClasses, true, CodigoFalha::EstudoClassesIlegiveis>(Presenca::EscalasUsuario),
    Escala<&Estudo::EscalaFim>(),
};

}  // namespace

LeituraEstudo Le_Estudo_Texto(const std::string& conteudo) {
    LeituraEstudo r;
    if (conteudo.size() > TamanhoMaximoEstudo) {
        r.resultado = Falha(CodigoFalha::EstudoGrande, {TextoTamanho(TamanhoMaximoEstudo)});
        return r;
    }
    Leitor leitor{Linhas(conteudo), r};
    for (const CampoEstudo& c : CamposEstudo) {
        if (!Presente(c.presenca, r.estudo)) continue;
        if (!c.le(leitor, r.estudo)) return r;
        if (c.marco == Marco::Caixa) ++r.linhasCabecalho;
        else if (c.marco == Marco::Amostra) r.caixasLidas = true;
        else if (c.marco == Marco::Cores) r.coresLidas = true;
    }
    r.opcoesLidas = true;
    return r;
}

LeituraEstudo Le_Estudo(const std::string& caminho) {
    const Resultado<std::string> arquivo = Le_Arquivo(caminho, TamanhoMaximoEstudo);
    if (!arquivo) {
        LeituraEstudo r;
        r.resultado = arquivo.falha();
        return r;
    }
    return Le_Estudo_Texto(*arquivo);
}

namespace {

// Whether the design's form holds the study whole: no quantity or From time, a 16-bit sample
// size, every row with text within the rows it writes (the sample size's, at most the grid's) and
// each of those rows' times and labels within what its columns give back.
bool FormaDoProjeto(const Estudo& e, std::int16_t N) {
    for (std::size_t k = 0; k < e.grade.Armazenadas(); ++k) {
        const LinhaGrade l = e.grade.Armazenada(k);
        const std::size_t i = e.grade.Posicao(k);
        for (const std::string* celula : {&l.quantidade, &l.desde})
            if (!SemBrancosADireita(TextoDeUmaLinha(*celula)).empty()) return false;
        const bool escrita = static_cast<std::int64_t>(i) < N && i < static_cast<std::size_t>(LinhasGrade);
        if (!escrita && !LinhaVazia(l)) return false;
        if (escrita && !CabeNaFormaDoProjeto(l)) return false;
    }
    return true;
}

}  // namespace

Resultado<TextoEstudo> Texto_Estudo(const Estudo& e, char sep) {
    Escritor w;
    w.sep = sep;
    const auto n = ArredondaInteiro(Val(e.TxtAmostra));
    if (n && FormaDoProjeto(e, *n)) {
        w.N = *n;
    } else {
        const double v = std::nearbyint(Val(e.TxtAmostra));
        if (!(std::isfinite(v) && std::fabs(v) <= static_cast<double>(MaxUnidades)))
            return Falha(CodigoFalha::EstudoAmostraNaoGravavel,
                         {Trecho(SemBrancosADireita(SemBrancosAEsquerda(TextoDeUmaLinha(e.TxtAmostra))), 0, 24),
                          textos::LimiteUnidades});
        // The row form counts units from 0: a sample size below is no sample size yet.
        w.N = v < 0 ? 0 : static_cast<std::int64_t>(v);
        w.formaLinhas = true;
    }
    for (const CampoEstudo& c : CamposEstudo)
        if (Presente(c.presenca, e)) c.escreve(e, w);
    if (w.longa)
        return Falha(CodigoFalha::EstudoLinhaLongaDemais, {std::to_string(w.longa), TextoTamanho(LinhaMaximaEstudo)});
    if (w.grande)
        return Falha(CodigoFalha::EstudoGrandeDemais, {TextoTamanho(TamanhoMaximoEstudo)});
    return TextoEstudo{std::move(w.conteudo), w.N};
}

Resultado<std::int64_t> Grava_Estudo(const std::string& caminho, const Estudo& e) {
    const Resultado<TextoEstudo> t = Texto_Estudo(e);
    if (!t) return t.falha();
    if (auto gravado = Grava_Arquivo(caminho, t->conteudo); !gravado) return gravado.falha();
    return t->TamAmostra;
}

}  // namespace orv
