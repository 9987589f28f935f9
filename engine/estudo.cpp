// Reading and writing study files.
#include "estudo.h"

#include "arquivos.h"
#include "numeros.h"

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

std::size_t Comprimento(const std::string& s) { return Inicios(s).size(); }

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

// One item a line: line breaks inside a box's text would shift every later line.
std::string UmaLinha(std::string s) {
    for (char& c : s)
        if (c == '\r' || c == '\n') c = ' ';
    return s;
}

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
            if ((c < 0x20 && c != '\t') || c == 0x7F) {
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

const char* Letra(SimNao v) { return v == SimNao::Sim ? "Y" : "N"; }
const char* Letra(MetodoEstimacao v) { return v == MetodoEstimacao::Verossimilhanca ? "E" : "G"; }
const char* Letra(ExibeIC v) { return v == ExibeIC::Sim ? "S" : v == ExibeIC::Nao ? "N" : " "; }

namespace {

// Only "Y" is yes, only "E" is maximum likelihood (the run fits any other letter by median
// ranks), only "S" shows the confidence curves; an empty line leaves the switch blank.
SimNao SimNaoDe(const std::string& letra) { return letra == "Y" ? SimNao::Sim : SimNao::Nao; }
MetodoEstimacao MetodoDe(const std::string& letra) {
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

LeituraEstudo Le_Estudo_Texto(const std::string& conteudo) {
    LeituraEstudo r;
    Estudo& e = r.estudo;
    Linhas linhas(conteudo);
    std::string l;
    auto falha = [&](CodigoFalha codigo, std::vector<std::string> valores = {}) {
        r.resultado = Falha(codigo, std::move(valores));
        return r;
    };
    auto le = [&](std::string& destino) {
        if (!linhas.proxima(destino)) return false;
        return true;
    };
    auto fimPrematuro = [&]() {
        const std::string proxima = std::to_string(linhas.numero() + 1);
        if (linhas.binario()) return falha(CodigoFalha::EstudoLinhaBinaria, {proxima});
        if (linhas.longa()) return falha(CodigoFalha::EstudoLinhaLonga, {proxima, std::to_string(LinhaMaximaEstudo)});
        return falha(CodigoFalha::EstudoTerminaCedo, {std::to_string(linhas.numero())});
    };

    if (conteudo.size() > TamanhoMaximoEstudo)
        return falha(CodigoFalha::EstudoGrande, {std::to_string(TamanhoMaximoEstudo)});

    std::string* caixas[] = {&e.TxtTitul, &e.VidaMin, &e.TxtUnidade, &e.TxtGarantia, &e.TxtVida};
    for (std::string* caixa : caixas) {
        if (!le(*caixa)) return fimPrematuro();
        ++r.linhasCabecalho;
    }
    if (!le(l)) return fimPrematuro();
    const auto n = ArredondaInteiro(Val(l));
    if (!n) return falha(CodigoFalha::EstudoAmostraIlegivel);
    r.TamAmostra = *n;
    e.TxtAmostra = l;
    r.caixasLidas = true;

    e.grade.clear();
    for (int i = 1; i <= r.TamAmostra; ++i) {
        if (!le(l)) return fimPrematuro();
        LinhaGrade linha{SemBrancosADireita(Trecho(l, 0, 10)), Trecho(l, 10, 50)};
        if (i > LinhasGrade) {
            // Rows past the grid can only be blank padding of a large sample size.
            if (!linha.tempo.empty() || !SemBrancosADireita(linha.rotulo).empty())
                return falha(CodigoFalha::EstudoLinhaAlemDaGrade, {std::to_string(i)});
            continue;
        }
        e.grade.push_back(std::move(linha));
    }

    double* cores[] = {&e.CorFundo, &e.CorEixos, &e.CorCurva, &e.CorBarras};
    for (double* cor : cores) {
        if (!le(l)) return fimPrematuro();
        *cor = Val(l);
    }
    r.coresLidas = true;

    if (!le(l)) return fimPrematuro();
    e.Calculado = SimNaoDe(PrimeiroCaractere(l));
    if (e.Calculado != SimNao::Sim) {
        e.Metodo = MetodoEstimacao::Verossimilhanca;
        e.LimitePearson = -1;
        r.opcoesLidas = true;
        return r;
    }
    if (!le(l)) return fimPrematuro();
    e.Metodo = MetodoDe(PrimeiroCaractere(SemBrancosAEsquerda(l)));
    if (!le(l)) return fimPrematuro();
    const auto limite = ArredondaInteiro(Val(l));
    if (!limite) return falha(CodigoFalha::EstudoLimiteIlegivel, {std::to_string(linhas.numero())});
    e.LimitePearson = *limite;
    if (!le(l)) return fimPrematuro();
    e.EscalasUsuario = SimNaoDe(PrimeiroCaractere(SemBrancosAEsquerda(l)));
    if (e.EscalasUsuario == SimNao::Sim) {
        std::string v[7];
        for (auto& s : v)
            if (!le(s)) return fimPrematuro();
        e.WeibullIni = Converte_Numero(v[0]);
        e.WeibullFim = Converte_Numero(v[1]);
        e.MostraIC = ExibeICDe(PrimeiroCaractere(SemBrancosAEsquerda(v[2])));
        e.HistMin = Converte_Numero(v[3]);
        e.HistMax = Converte_Numero(v[4]);
        const auto classes = ArredondaInteiro(Converte_Numero(v[5]));
        if (!classes) return falha(CodigoFalha::EstudoClassesIlegiveis);
        e.HistClasses = *classes;
        e.EscalaFim = Converte_Numero(v[6]);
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

Resultado<TextoEstudo> Texto_Estudo(const Estudo& e, char sep) {
    TextoEstudo t;
    const auto n = ArredondaInteiro(Val(e.TxtAmostra));
    if (!n) return Falha(CodigoFalha::EstudoAmostraNaoGravavel);
    t.TamAmostra = *n;
    std::string& s = t.conteudo;
    int numero = 0, longa = 0;
    auto linha = [&](const std::string& x) {
        ++numero;
        if (x.size() > LinhaMaximaEstudo && !longa) longa = numero;
        s += x + "\r\n";
    };
    linha(UmaLinha(e.TxtTitul));
    linha(NumeroImpresso(Converte_Numero(e.VidaMin), sep));
    linha(UmaLinha(e.TxtUnidade));
    linha(NumeroImpresso(Converte_Numero(e.TxtGarantia), sep));
    linha(NumeroImpresso(Converte_Numero(e.TxtVida), sep));
    linha(NumeroImpresso(*n));
    for (int i = 1; i <= *n; ++i) {
        LinhaGrade g;
        if (static_cast<std::size_t>(i) <= e.grade.size()) g = e.grade[static_cast<std::size_t>(i - 1)];
        std::string tempo = Trecho(UmaLinha(g.tempo), 0, 10);
        tempo.append(10 - Comprimento(tempo), ' ');
        linha(tempo + UmaLinha(g.rotulo));
    }
    for (double c : {e.CorFundo, e.CorEixos, e.CorCurva, e.CorBarras}) linha(NumeroImpresso(c, sep));
    if (e.Calculado != SimNao::Sim) {
        linha("N");
        linha("N");
        linha("E");
        linha(NumeroImpresso(std::int16_t{-1}));
    } else {
        linha("Y");
        linha(Letra(e.Metodo));
        linha(NumeroImpresso(e.LimitePearson));
        linha(Letra(e.EscalasUsuario));
        if (e.EscalasUsuario == SimNao::Sim) {
            linha(NumeroImpresso(e.WeibullIni, sep));
            linha(NumeroImpresso(e.WeibullFim, sep));
            linha(Letra(e.MostraIC));
            linha(NumeroImpresso(e.HistMin, sep));
            linha(NumeroImpresso(e.HistMax, sep));
            linha(NumeroImpresso(e.HistClasses));
            linha(NumeroImpresso(e.EscalaFim, sep));
        }
    }
    if (longa)
        return Falha(CodigoFalha::EstudoLinhaLongaDemais, {std::to_string(longa), std::to_string(LinhaMaximaEstudo)});
    if (s.size() > TamanhoMaximoEstudo)
        return Falha(CodigoFalha::EstudoGrandeDemais, {std::to_string(TamanhoMaximoEstudo)});
    return t;
}

Resultado<std::int16_t> Grava_Estudo(const std::string& caminho, const Estudo& e) {
    const Resultado<TextoEstudo> t = Texto_Estudo(e);
    if (!t) return t.falha();
    if (auto gravado = Grava_Arquivo(caminho, t->conteudo); !gravado) return gravado.falha();
    return t->TamAmostra;
}

}  // namespace orv
