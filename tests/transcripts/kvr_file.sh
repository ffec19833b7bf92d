# Functions that write network files field by field, for transcript cases'
# setup scripts: source "$CASE_DIR/../kvr_file.sh". ASCII text only.

# A string field: length byte, the text, zeros up to the capacity.
kvr_str() { printf "\\x$(printf %02x ${#1})%s" "$1"; head -c $(($2 - ${#1})) /dev/zero; }
kvr_byte() { printf "\\x$(printf %02x "$1")"; }
kvr_word() { kvr_byte $(($1 & 255)); kvr_byte $(($1 >> 8)); }
# kvr_header AUTHOR TITLE MAXLINK MAXNODE
kvr_header() { kvr_str "KVR$1" 35; kvr_str "$2" 50; kvr_byte 0; kvr_word "$3"; kvr_word "$4"; }
# kvr_node NAME LINKCOUNT FIRSTLINK SLOT
kvr_node() { kvr_str "$1" 32; kvr_byte "$2"; kvr_word "$3"; kvr_word "$4"; }
# kvr_link KIND SLOT FILL
kvr_link() { kvr_byte "$1"; kvr_byte "$2"; kvr_byte "$3"; }

# TOM IS A CAT. TOM'S COLOUR IS BLACK. (TOM 38, CAT 14, COLOUR 64, BLACK 46)
kvr_cat_network() {
  kvr_header "Tom's owner" "Cats" 2 4
  kvr_node CAT 0 0 14
  kvr_node TOM 2 5 38
  kvr_link 2 64 46
  kvr_link 0 14 1
  kvr_node BLACK 0 0 46
  kvr_node COLOUR 0 0 64
}

# kvr_slot NAME: the slot that NAME hashes to (the sum of its bytes modulo
# 101, and 1 for 0), the one it takes when no other name is there first.
kvr_slot() {
  local LC_ALL=C sum=0 i
  for ((i = 0; i < ${#1}; i++)); do sum=$((sum + $(printf %d "'${1:i:1}"))); done
  sum=$((sum % 101))
  echo $((sum == 0 ? 1 : sum))
}
