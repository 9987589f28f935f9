// Boost.Math's error policy for the whole program: no Boost.Math function throws. Each error is
// counted for the calling thread and the function returns what Boost's errno policy returns
// (NaN for a domain or pole error, infinity for an overflow, its last estimate for a series or
// iteration that gave up; underflows stay ignored, giving 0); the engine watches the count where it calls Boost (VigiaNumerica) and
// turns an error into a failure with its words. Included before any Boost.Math header.
#pragma once

#if defined(BOOST_MATH_POLICY_HPP)
#error "politica_boost.h must come before every Boost.Math header"
#endif

// The engine's target defines these on its compile line too: a source that missed this header
// would find no handler to link rather than a throwing default.
#ifndef BOOST_MATH_DOMAIN_ERROR_POLICY
#define BOOST_MATH_DOMAIN_ERROR_POLICY user_error
#endif
#ifndef BOOST_MATH_POLE_ERROR_POLICY
#define BOOST_MATH_POLE_ERROR_POLICY user_error
#endif
#ifndef BOOST_MATH_OVERFLOW_ERROR_POLICY
#define BOOST_MATH_OVERFLOW_ERROR_POLICY user_error
#endif
#ifndef BOOST_MATH_EVALUATION_ERROR_POLICY
#define BOOST_MATH_EVALUATION_ERROR_POLICY user_error
#endif
#ifndef BOOST_MATH_ROUNDING_ERROR_POLICY
#define BOOST_MATH_ROUNDING_ERROR_POLICY user_error
#endif
#ifndef BOOST_MATH_INDETERMINATE_RESULT_ERROR_POLICY
#define BOOST_MATH_INDETERMINATE_RESULT_ERROR_POLICY user_error
#endif

#include <cstdint>
#include <limits>

#include <boost/math/policies/error_handling.hpp>

namespace orv {

// Boost.Math errors of this thread since it started, and the function of the last one.
struct RegistroErrosNumericos {
    std::uint64_t contagem = 0;
    const char* funcao = "";
};
inline RegistroErrosNumericos& ErrosNumericosDaThread() {
    thread_local RegistroErrosNumericos r;
    return r;
}
inline void RegistraErroNumerico(const char* funcao) {
    RegistroErrosNumericos& r = ErrosNumericosDaThread();
    ++r.contagem;
    r.funcao = funcao ? funcao : "";
}

// Watches the Boost.Math calls made while it lives: falhou() when any of them reported an error,
// whatever it returned. Watches nest.
class VigiaNumerica {
public:
    VigiaNumerica() : inicio_(ErrosNumericosDaThread().contagem) {}
    bool falhou() const { return ErrosNumericosDaThread().contagem != inicio_; }

private:
    std::uint64_t inicio_;
};

}  // namespace orv

namespace boost::math::policies {

template <class T>
T user_domain_error(const char* funcao, const char*, const T&) {
    orv::RegistraErroNumerico(funcao);
    return std::numeric_limits<T>::quiet_NaN();
}

template <class T>
T user_pole_error(const char* funcao, const char*, const T&) {
    orv::RegistraErroNumerico(funcao);
    return std::numeric_limits<T>::quiet_NaN();
}

template <class T>
T user_overflow_error(const char* funcao, const char*, const T& valor) {
    orv::RegistraErroNumerico(funcao);
    return valor;  // Boost passes infinity
}

template <class T>
T user_evaluation_error(const char* funcao, const char*, const T& valor) {
    orv::RegistraErroNumerico(funcao);
    return valor;
}

template <class T, class TargetType>
T user_rounding_error(const char* funcao, const char*, const T& valor, const TargetType&) {
    orv::RegistraErroNumerico(funcao);
    // The largest value of the target type with the sign of the value, as Boost's errno policy.
    if (valor > 0) return static_cast<T>((std::numeric_limits<TargetType>::max)());
    return static_cast<T>(std::numeric_limits<TargetType>::is_integer ? (std::numeric_limits<TargetType>::min)()
                                                                      : -(std::numeric_limits<TargetType>::max)());
}

template <class T>
T user_indeterminate_result_error(const char* funcao, const char*, const T& valor) {
    orv::RegistraErroNumerico(funcao);
    return valor;
}

}  // namespace boost::math::policies
