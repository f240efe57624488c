# Reads apt sources for tools/test-debian13. Variables:
#   mode=rename  prints the entries of Debian's own archive for release `from`, renamed to
#                release `to`; every other entry is left out, since the new root lacks the keys
#                of other archives (and their suites, such as bookworm-pgdg, are not Debian's)
#   mode=mirror  prints the first URI among renamed sources that carries binary packages of
#                release `to`
#   form=line    one-line entries ("deb [options] URI suite components"), as in sources.list
#   form=deb822  deb822 paragraphs, as in a .sources file (read with RS="")
# A .sources file is in deb822 form, any other in one-line form.

# The field of a one-line entry that holds its URI; the suite follows it, then the components.
function uri_field(  i) {
  i = 2
  if ($i ~ /^\[/) {
    while ($i !~ /\]$/ && i < NF) i++
    i++
  }
  return i
}

# A suite of Debian's archive for release `from`, renamed: the release itself, and its updates,
# security, backports and proposed updates. Anything else gives "".
function renamed(suite,   suffix) {
  if (suite == from) return to
  if (index(suite, from "-") != 1) return ""
  suffix = substr(suite, length(from) + 1)
  if (suffix !~ /^-(updates|security|backports|backports-sloppy|proposed-updates)$/) return ""
  return to suffix
}

# Whether every component of the list is an area of Debian's archive. An archive of another
# party that names its suites after the release has areas of its own ("stable").
function debian_components(list,   n, k, areas) {
  n = split(list, areas, /[ \t]+/)
  for (k = 1; k <= n; k++)
    if (areas[k] != "" && areas[k] !~ /^(main|contrib|non-free|non-free-firmware)$/) return 0
  return 1
}

# Whether the entry is signed by Debian's archive keys: by apt's default keys, or by a named
# keyring of Debian's.
function debian_keys(signed_by) {
  return signed_by == "" || signed_by ~ /^\/usr\/share\/keyrings\/debian-archive-[^\/]*$/
}

mode == "rename" && form == "line" && ($1 == "deb" || $1 == "deb-src") {
  i = uri_field()
  options = ""
  for (k = 2; k < i; k++) options = options " " $k
  signed_by = ""
  if (match(options, /signed-by=[^ \t]*/)) {
    signed_by = substr(options, RSTART + 10, RLENGTH - 10)
    sub(/\]$/, "", signed_by)
  }
  components = ""
  for (k = i + 2; k <= NF; k++) components = components " " $k
  suite = renamed($(i + 1))
  if (suite != "" && debian_components(components) && debian_keys(signed_by)) {
    $(i + 1) = suite
    print
  }
}

mode == "rename" && form == "deb822" {
  n = split($0, lines, "\n")
  out = ""
  suites = 0
  keep = 1
  for (j = 1; j <= n; j++) {
    line = lines[j]
    if (line ~ /^Enabled:[ \t]*no/) keep = 0
    if (line ~ /^Suites:/) {
      count = split(substr(line, 8), names, /[ \t]+/)
      line = "Suites:"
      for (k = 1; k <= count; k++) {
        if (names[k] == "") continue
        suite = renamed(names[k])
        if (suite == "") keep = 0
        line = line " " suite
        suites++
      }
    }
    if (line ~ /^Components:/ && !debian_components(substr(line, 12))) keep = 0
    if (line ~ /^Signed-By:/) {
      signed_by = substr(line, 11)
      gsub(/^[ \t]+|[ \t]+$/, "", signed_by)
      # A key written out in the entry (on the lines that follow) is no keyring of Debian's.
      if (signed_by == "" || !debian_keys(signed_by)) keep = 0
    }
    out = out line "\n"
  }
  if (keep && suites) printf "%s\n", out
}

mode == "mirror" && FNR == 1 { deb822 = FILENAME ~ /\.sources$/ }
mode == "mirror" && !deb822 && $1 == "deb" && $(uri_field() + 1) == to {
  print $(uri_field())
  exit
}
mode == "mirror" && deb822 && /^Types:/ { types = $0 " " }
mode == "mirror" && deb822 && /^URIs:/ { uri = $2 }
mode == "mirror" && deb822 && /^Suites:/ && types ~ / deb / && ($0 " ") ~ (" " to " ") {
  print uri
  exit
}
mode == "mirror" && deb822 && /^[ \t]*$/ { types = ""; uri = "" }
