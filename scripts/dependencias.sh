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
# qt6-translations-l10n: Qt's own dialogs in Portuguese (qtbase_pt_BR.qm).
instala_faltantes cmake g++ make qt6-base-dev libgl1-mesa-dev libgtest-dev libgmock-dev libbenchmark-dev \
  libboost-math-dev libboost-dev locales poppler-utils clang libclang-rt-14-dev fonts-liberation acl \
  qt6-translations-l10n

# A comma-decimal locale, so the number texts are tested under both separators.
if ! locale -a 2>/dev/null | grep -qi '^pt_BR\.utf-\?8$'; then
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO localedef -i pt_BR -f UTF-8 pt_BR.UTF-8 >/dev/null 2>&1 || echo "note: pt_BR.UTF-8 locale unavailable"
fi

# What the Debian package's check needs (cpack's dependency list, lintian, AppStream, the desktop
# entry's validator); ./run.sh does without it.
instala_empacotamento() {
  instala_faltantes dpkg-dev file lintian appstream desktop-file-utils
}

# CUPS with a cups-pdf queue "Orvanta-PDF" writing to /var/spool/cups-pdf-orvanta, for the test
# that prints through the program's real printing path; cupsd is started when it is not running.
# Where CUPS cannot start, says so and returns 0: that test then skips with the reason.
prepara_impressora_teste() {
  instala_faltantes cups cups-client printer-driver-cups-pdf || { echo "note: CUPS not installed"; return 0; }
  local sudo="" i
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  if ! lpstat -r >/dev/null 2>&1; then
    $sudo systemctl start cups >/dev/null 2>&1 || $sudo /usr/sbin/cupsd >/dev/null 2>&1 || true
    for ((i = 0; i < 20; i++)); do lpstat -r >/dev/null 2>&1 && break; sleep 0.5; done
  fi
  if ! lpstat -r >/dev/null 2>&1; then
    echo "note: cupsd could not start; the real-printer test will be skipped"
    return 0
  fi
  # An instance of cups-pdf of its own (cups-pdf:/orvanta reads cups-pdf-orvanta.conf), so the
  # user's ~/PDF is left alone; pdftocairo keeps the page's text readable in the PDF it writes.
  $sudo mkdir -p /var/spool/cups-pdf-orvanta
  $sudo chmod 1777 /var/spool/cups-pdf-orvanta
  printf 'Out /var/spool/cups-pdf-orvanta\nAnonDirName /var/spool/cups-pdf-orvanta\nLabel 1\nUserUMask 0022\n' |
    $sudo tee /etc/cups/cups-pdf-orvanta.conf >/dev/null
  if ! lpstat -v Orvanta-PDF >/dev/null 2>&1; then
    $sudo lpadmin -p Orvanta-PDF -E -v cups-pdf:/orvanta -P /usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd \
      -o pdftops-renderer-default=pdftocairo >/dev/null 2>&1 || echo "note: the queue Orvanta-PDF could not be added"
  fi
  return 0
}
