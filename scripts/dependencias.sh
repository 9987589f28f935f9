# Installs what building and testing need on Debian 12, only when something is missing.
# Sourced by run.sh, test.sh and the other scripts, which may install more with instala_faltantes.

# Installs the Debian packages named that are not installed yet (apt-get, as root or with sudo).
instala_faltantes() {
  local faltam=() p sudo=""
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || faltam+=("$p")
  done
  [ ${#faltam[@]} -eq 0 ] && return 0
  echo "Installing: ${faltam[*]}"
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${faltam[@]}" >/dev/null
}

# acl: setfacl and getfacl, for the tests of the access lists a replaced file keeps.
instala_faltantes cmake g++ make qt6-base-dev libgl1-mesa-dev libgtest-dev libgmock-dev libbenchmark-dev \
  libboost-math-dev libboost-dev locales poppler-utils clang libclang-rt-14-dev fonts-liberation acl

# A comma-decimal locale, so the number texts are tested under both separators.
if ! locale -a 2>/dev/null | grep -qi '^pt_BR\.utf-\?8$'; then
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO localedef -i pt_BR -f UTF-8 pt_BR.UTF-8 >/dev/null 2>&1 || echo "note: pt_BR.UTF-8 locale unavailable"
fi
