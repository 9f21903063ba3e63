# Sourced by the web build's scripts (tools/web_deps.sh, tools/web_icu.sh): Debian's source packages through a
# private apt configuration under $cache, so the system's sources and lists stay untouched.
#   version_of PACKAGE         the source package's version ("" when apt knows none)
#   unpack_source PACKAGE DIR  fetches it once into $cache/src and unpacks it into DIR
#   start_prefix NAME KEY      names the prefix $cache/NAME-<hash of KEY> ($prefix) and its build folder ($work);
#                              when that prefix was completed before, prints it and ends the script
# Two builds may run at once (two checkouts, or a test beside a developer's build): each step that writes the
# cache takes a lock on it first, so one never removes or fills a prefix the other is building.
apt_dir="$cache/apt"
mkdir -p "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial" "$apt_dir/etc" "$cache/src"
apt_opts=(-o "Dir::Etc::sourcelist=$apt_dir/etc/sources.list" -o "Dir::Etc::sourceparts=-"
          -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache=$apt_dir/cache" -o "APT::Get::List-Cleanup=0")
if [ ! -s "$apt_dir/etc/sources.list" ]; then
  . /etc/os-release
  echo "deb-src http://deb.debian.org/debian ${VERSION_CODENAME:-bookworm} main" > "$apt_dir/etc/sources.list"
fi
# The versions come from the sources already fetched when there are any, so a warm cache needs no network.
version_of() { apt-cache "${apt_opts[@]}" showsrc "$1" 2>/dev/null | awk '/^Version:/ {print $2; exit}'; }
(
  flock 8
  if ! ls "$apt_dir/lists/"*Sources* >/dev/null 2>&1; then
    apt-get "${apt_opts[@]}" update -q >&2
  fi
) 8>"$cache/.lock-apt"
unpack_source() {
  local v dsc
  v="$(version_of "$1")"
  dsc="${1}_${v#*:}.dsc"
  (cd "$cache/src" && { [ -f "$dsc" ] || apt-get "${apt_opts[@]}" source --download-only -q "$1" >&2; } &&
   dpkg-source --no-check -x "$dsc" "$2" >/dev/null)
}
start_prefix() {
  local hash
  hash="$(printf '%s' "$2" | sha256sum | cut -c1-16)"
  prefix="$cache/$1-$hash"
  work="$cache/build-$1-$hash"
  # Held until the script ends: a second build of the same prefix waits here, then finds it complete.
  exec 9>"$cache/.lock-$1"
  flock 9
  if [ -f "$prefix/.complete" ]; then
    echo "$prefix"
    exit 0
  fi
  rm -rf "$work" "$prefix"
  mkdir -p "$work" "$prefix/include" "$prefix/lib"
}
