// Command lines of the sub-commands and the helpers they share.
#include "argumentos.h"

#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <QCoreApplication>
#include <QGuiApplication>

#include "comandos.h"

namespace orv::cli {

// Carries the command-line work from raw argument bytes to checked values, and the output work
// from text to exit status. Argumentos turns argv into QStrings without losing invalid bytes;
// LeComando parses them, and LeLinhaComando and LeEstudos build on it to return study paths as the
// original bytes. Small readers check single values and report a bad one through their result or
// an `erro` text. Imprime and Termina share the record of the first failed write, so Termina has
// to be called after the last output.
void Uso(std::FILE* saida) {
    std::fputs(
        "usage: orvanta-cli analyse STUDY... [--method mle|regression|weibayes [--beta B]] [--threshold N|none]\n"
        "                                  [--warranty T] [--life T] [--json] [--details] [--confidence C]\n"
        "       orvanta-cli chart STUDY --chart survivor|weibull|histogram|hazard|all -o FILE.png|FILE.pdf [--width PX]\n"
        "       orvanta-cli report STUDY -o FILE.pdf [--language en|pt] [--copies N] [--details [--confidence C]]\n"
        "       orvanta-cli plan --beta B --reliability R --at T --confidence C (--test-time X | --units N)\n"
        "                        [--failures K] [--json]\n"
        "       orvanta-cli compare A B [--json] [--confidence C] [--chart FILE.png|FILE.pdf [--width PX]]\n"
        "       orvanta-cli import TABLE.csv -o STUDY.orv [--title T] [--unit U]\n"
        "       orvanta-cli --help | --version | COMMAND --help\n",
        saida);
}

namespace {

// The first failed write to standard output, errno's value; 0 while every write went through.
int erroSaida = 0;

// The code point of the UTF-8 sequence at s[i] and its length; nothing for a byte that starts
// no valid sequence (overlong forms, surrogates and values past U+10FFFF included).
std::optional<std::pair<char32_t, std::size_t>> Utf8(std::string_view s, std::size_t i) {
    const auto b = [&](std::size_t k) { return static_cast<unsigned char>(s[i + k]); };
    const unsigned char c = b(0);
    if (c < 0x80) return std::pair{char32_t(c), std::size_t(1)};
    // C0 and C1 could only start overlong forms, so two-byte sequences begin at C2; bytes from 80
    // to C1 start nothing and give 0.
    const std::size_t n = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC2 ? 2 : 0;
    // The length test comes before the loop below reads any further byte, so a sequence cut off at
    // the end is refused without reading past it.
    if (n == 0 || c > 0xF4 || i + n > s.size()) return std::nullopt;
    // Keeps the payload bits of the first byte: the mask is 1F, 0F or 07 for 2, 3 or 4 bytes. For
    // C3 A9 this gives 3, and the loop makes it 3 << 6 | 29 = E9 (hexadecimal), which is é.
    char32_t v = c & (0x7F >> n);
    for (std::size_t k = 1; k < n; ++k) {
        if ((b(k) & 0xC0) != 0x80) return std::nullopt;
        v = v << 6 | (b(k) & 0x3F);
    }
    // The smallest value that needs n bytes, indexed by n. E0 80 80 decodes to 0, below 0x800, and
    // is refused. Refusing surrogates also keeps them free for TextoDeArgumento to mark raw bytes.
    const char32_t menor[] = {0, 0, 0x80, 0x800, 0x10000};
    if (v < menor[n] || v > 0x10FFFF || (v >= 0xD800 && v <= 0xDFFF)) return std::nullopt;
    return std::pair{v, n};
}

}  // namespace

// Does not report a failure, only records the first one, so callers can go on printing and leave
// the verdict to Termina.
void Imprime(std::string_view texto) {
    if (std::fwrite(texto.data(), 1, texto.size(), stdout) != texto.size() && erroSaida == 0)
        erroSaida = errno != 0 ? errno : EIO;
}

int Termina(int codigo) {
    errno = 0;
    // Output is buffered, so a full disk or a closed pipe may show only at this flush. A failure
    // recorded earlier is kept, as it is nearer the cause.
    if (std::fflush(stdout) != 0 && erroSaida == 0) erroSaida = errno != 0 ? errno : EIO;
    // A failure that something else met first (a write not through Imprime) has left its mark.
    if (erroSaida == 0 && std::ferror(stdout)) erroSaida = EIO;
    // With everything written the command's own status passes through; otherwise ErroUso replaces
    // it, even after a successful analysis.
    if (erroSaida == 0) return codigo;
    std::fprintf(stderr, "orvanta-cli: cannot write to standard output: %s\n", std::strerror(erroSaida));
    return ErroUso;
}

// Decodes UTF-8 so that BytesDeArgumento can restore the exact bytes, which matters for file names
// that are not valid UTF-8. A byte that fits no sequence becomes a lone low surrogate: FF becomes
// U+DCFF. Valid text cannot produce one, so the mark is unambiguous.
QString TextoDeArgumento(std::string_view bytes) {
    QString t;
    for (std::size_t i = 0; i < bytes.size();) {
        if (const auto cp = Utf8(bytes, i)) {
            const char32_t v = cp->first;
            if (QChar::requiresSurrogates(v)) {
                t.append(QChar(QChar::highSurrogate(v)));
                t.append(QChar(QChar::lowSurrogate(v)));
            } else {
                t.append(QChar(static_cast<char16_t>(v)));
            }
            i += cp->second;
        } else {
            t.append(QChar(static_cast<char16_t>(0xDC00 + static_cast<unsigned char>(bytes[i]))));
            // Moves on by one byte only, so a valid character right after a bad byte is still
            // recognised.
            ++i;
        }
    }
    return t;
}

std::string BytesDeArgumento(const QString& texto) {
    std::string s;
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const char16_t u = texto[i].unicode();
        // Pairs are recognised before raw bytes because the ranges overlap: U+1F480 is D83D DC80,
        // and its second half alone would look like the raw byte 80.
        const bool par = QChar::isHighSurrogate(u) && i + 1 < texto.size() && texto[i + 1].isLowSurrogate();
        if (!par && u >= 0xDC80 && u <= 0xDCFF) {
            s += static_cast<char>(u - 0xDC00);
            continue;
        }
        // The ++i consumes the second half of the pair, so the loop does not meet it again on its
        // own.
        const char32_t v = par ? QChar::surrogateToUcs4(u, texto[++i].unicode()) : char32_t(u);
        const auto b = [&](char32_t x) { s += static_cast<char>(x); };
        if (v < 0x80) {
            b(v);
        } else if (v < 0x800) {
            b(0xC0 | v >> 6);
            b(0x80 | (v & 0x3F));
        } else if (v < 0x10000) {
            b(0xE0 | v >> 12);
            b(0x80 | (v >> 6 & 0x3F));
            b(0x80 | (v & 0x3F));
        } else {
            b(0xF0 | v >> 18);
            b(0x80 | (v >> 12 & 0x3F));
            b(0x80 | (v >> 6 & 0x3F));
            b(0x80 | (v & 0x3F));
        }
    }
    return s;
}

// Keeps argv[0], so the sub-command stands at index 1, where LeComando looks for it.
QStringList Argumentos(int argc, char** argv) {
    QStringList r;
    for (int i = 0; i < argc; ++i) r << TextoDeArgumento(argv[i]);
    return r;
}

namespace {

// The positional arguments after the sub-command; nothing, with `erro` set, for a wrong line.
std::optional<QStringList> Posicionais(QCommandLineParser& p, const QStringList& argumentos, bool varios,
                                       std::string& erro) {
    // `varios` changes only the help text here; the limit to one study is enforced by
    // LeLinhaComando.
    const Posicional estudos = varios ? Posicional{QStringLiteral("studies"),
                                                   QStringLiteral("One or more study files (.orv); - reads one from "
                                                                  "standard input."),
                                                   QStringLiteral("STUDY...")}
                                      : Posicional{QStringLiteral("study"),
                                                   QStringLiteral("The study file (.orv); - reads it from standard "
                                                                  "input."),
                                                   QStringLiteral("STUDY")};
    std::optional<QStringList> posicionais = LeComando(p, argumentos, {estudos}, erro);
    if (posicionais && posicionais->isEmpty()) {
        erro = "no study given";
        return std::nullopt;
    }
    return posicionais;
}

}  // namespace

std::optional<QStringList> LeComando(QCommandLineParser& p, const QStringList& argumentos,
                                     const std::vector<Posicional>& posicionais, std::string& erro) {
    // Callers must have added their own options by now, since the parse below rejects those it
    // does not know.
    const QCommandLineOption ajuda = p.addHelpOption();
    // The sub-command is the first positional argument, so the generated help names it.
    p.addPositionalArgument(argumentos.value(1), QStringLiteral("The command."), argumentos.value(1));
    for (const Posicional& a : posicionais) p.addPositionalArgument(a.nome, a.descricao, a.sintaxe);
    // parse, unlike process, does not print or exit on a wrong line, so the caller can answer with
    // its own message and status.
    if (!p.parse(argumentos)) {
        erro = p.errorText().toStdString();
        return std::nullopt;
    }
    if (p.isSet(ajuda)) {
        Imprime(p.helpText().toStdString());
        // Leaves through Termina so that help that could not be written still gives a failing
        // status.
        std::exit(Termina(Sucesso));
    }
    QStringList dados = p.positionalArguments();
    // Drops the sub-command, which must therefore be among the positional arguments; what remains
    // is the command's own.
    dados.removeFirst();
    return dados;
}

// The whole text must be one finite number with a decimal point: "1e3" gives 1000, while "1,5",
// "5h", " 5" and "inf" give nothing.
std::optional<double> Numero(const std::string& texto) {
    double v = 0.0;
    const auto [fim, ec] = std::from_chars(texto.data(), texto.data() + texto.size(), v);
    if (ec != std::errc() || fim != texto.data() + texto.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

std::optional<std::string> LeLinhaComando(QCommandLineParser& p, const QStringList& argumentos, const char* verbo,
                                          std::string& erro) {
    const std::optional<QStringList> estudos = Posicionais(p, argumentos, false, erro);
    if (!estudos) return std::nullopt;
    if (estudos->size() > 1) {
        erro = std::string("only one study can be ") + verbo;
        return std::nullopt;
    }
    return BytesDeArgumento(estudos->constFirst());
}

std::optional<std::vector<std::string>> LeEstudos(QCommandLineParser& p, const QStringList& argumentos,
                                                  std::string& erro) {
    const std::optional<QStringList> estudos = Posicionais(p, argumentos, true, erro);
    if (!estudos) return std::nullopt;
    // Reading the first "-" uses up the stream, so a second would find nothing left. A file path
    // may be repeated.
    if (estudos->count(QStringLiteral("-")) > 1) {
        erro = "standard input (-) can be read only once";
        return std::nullopt;
    }
    std::vector<std::string> r;
    r.reserve(static_cast<std::size_t>(estudos->size()));
    for (const QString& e : *estudos) r.push_back(BytesDeArgumento(e));
    return r;
}

// For options read as plain text. Raw bytes marked by TextoDeArgumento are not restored here, so
// file names go through Caminho instead. For an option given more than once, Qt returns the last
// value.
std::string Valor(const QCommandLineParser& p, const QString& opcao) { return p.value(opcao).toStdString(); }

std::string Caminho(const QCommandLineParser& p, const QString& opcao) { return BytesDeArgumento(p.value(opcao)); }

// Has to run before the parse. `weibayes` only selects the help wording; LeDetalhes decides when
// --confidence is allowed.
void AdicionaDetalhes(QCommandLineParser& p, bool weibayes) {
    p.addOption(QCommandLineOption(QStringLiteral("details"),
                                   QStringLiteral("Add the analysis details: the estimation methods side by side, "
                                                  "bounds of the likelihood fit, B-lives, mean life and the best "
                                                  "minimum life.")));
    p.addOption(QCommandLineOption(QStringLiteral("confidence"),
                                   weibayes ? QStringLiteral("Two-sided level of the details' bounds and one-sided "
                                                             "level of the Weibayes lower bounds, between 0 and 1 "
                                                             "(default 0.9).")
                                            : QStringLiteral("Two-sided level of the details' bounds, between 0 and 1 "
                                                             "(default 0.9)."),
                                   QStringLiteral("C")));
}

bool LeDetalhes(const QCommandLineParser& p, OpcoesDetalhes& o, std::string& erro, bool semDetalhes) {
    o.pedidos = p.isSet(QStringLiteral("details"));
    // Without the option, the level already in `o` stays untouched.
    if (!p.isSet(QStringLiteral("confidence"))) return true;
    const std::string v = Valor(p, QStringLiteral("confidence"));
    double c = 0.0;
    const auto [fim, ec] = std::from_chars(v.data(), v.data() + v.size(), c);
    // Both ends are excluded, and the negated range also refuses NaN. A percentage such as 95 is
    // refused, not converted.
    if (ec != std::errc() || fim != v.data() + v.size() || !(c > 0.0 && c < 1.0)) {
        erro = "--confidence takes a number between 0 and 1, such as 0.95";
        return false;
    }
    // Without details the level would have no effect, so it is refused unless the caller says
    // through `semDetalhes` that something else uses it.
    if (!o.pedidos && !semDetalhes) {
        erro = "--confidence goes with --details";
        return false;
    }
    o.confianca = c;
    return true;
}

int ErroDeUso(const std::string& erro) {
    std::fprintf(stderr, "orvanta-cli: %s\n", erro.c_str());
    Uso(stderr);
    return ErroUso;
}

// Digits only, so signs and blanks are refused and "007" gives 7. At most nine digits keep the
// value at 999999999 or less, which fits an int, so stoi cannot throw.
std::optional<int> InteiroEntre(const std::string& texto, int minimo, int maximo) {
    if (texto.empty() || texto.size() > 9 || texto.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    const int n = std::stoi(texto);
    if (n < minimo || n > maximo) return std::nullopt;
    return n;
}

// `extensao` must be given in lower case with its dot, since only the path's end is lowered:
// "Curve.PNG" matches ".png". A path that is nothing but the extension is refused.
bool TerminaEm(const std::string& caminho, const std::string& extensao) {
    if (caminho.size() <= extensao.size()) return false;
    std::string fim = caminho.substr(caminho.size() - extensao.size());
    for (char& c : fim) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return fim == extensao;
}

// `argc` is taken by reference because Qt keeps that reference, so the caller's variable must
// outlive the application object.
std::unique_ptr<QCoreApplication> Aplicacao(int& argc, char** argv, bool grafica) {
    if (!grafica) return std::make_unique<QCoreApplication>(argc, argv);
    // Qt picks its platform when the QGuiApplication is constructed, so the variable has to be set
    // before that. Offscreen lets charts be drawn without a display; a platform already chosen in
    // the environment is respected.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    return std::make_unique<QGuiApplication>(argc, argv);
}

}  // namespace orv::cli
