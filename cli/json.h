// JSON text written as it is assembled, compact: one line per study in a batch of analyses. A
// single study's output is the same text laid out by QJsonDocument, so both forms carry the same
// values by construction. Numbers are written as the analysis gives them (9 significant digits).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace orv::cli {

class EscritorJson {
public:
    EscritorJson() { texto_.reserve(4096); }  // a study's object in one allocation
    EscritorJson& AbreObjeto() { return Abre('{'); }
    EscritorJson& FechaObjeto() { return Fecha('}'); }
    EscritorJson& AbreLista() { return Abre('['); }
    EscritorJson& FechaLista() { return Fecha(']'); }
    // The key of the next value inside an object.
    EscritorJson& Chave(std::string_view chave);
    // A number with the 9 significant digits of the analysis' exact text, null when not finite.
    EscritorJson& Numero(double valor);
    EscritorJson& Inteiro(long long valor);
    EscritorJson& Logico(bool valor);
    EscritorJson& Nulo();
    // A string of valid UTF-8.
    EscritorJson& Texto(std::string_view texto);

    const std::string& Resultado() const { return texto_; }
    std::string& Resultado() { return texto_; }

private:
    EscritorJson& Abre(char c);
    EscritorJson& Fecha(char c);
    void Separa();  // the comma before an element that is not the first of its container

    std::string texto_;
    std::vector<bool> vazio_;  // per open container: nothing written in it yet
    bool aposChave_ = false;
};

}  // namespace orv::cli
