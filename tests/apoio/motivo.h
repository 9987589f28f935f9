// A result seen as the optional reason the older tests compare: nothing when it succeeded.
#pragma once

#include <optional>
#include <string>

#include "resultado.h"

namespace orv::teste {

template <class T>
std::optional<std::string> Motivo(const Resultado<T>& r) {
    if (r) return std::nullopt;
    return r.motivo();
}

}  // namespace orv::teste
