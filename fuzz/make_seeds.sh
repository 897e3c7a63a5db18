#!/bin/sh
# Writes the seed corpora of the fuzz targets from the shipped data:
#   make_seeds.sh SOURCE_DIR DATA_DIR CORPUS_DIR
# DATA_DIR is a build's assembled data folder (it holds the compiled maps).
set -eu
src="$1"; data="$2"; out="$3"

seed() {  # seed TARGET NAME: standard input becomes the seed file
    mkdir -p "$out/$1"
    cat > "$out/$1/$2"
}

i=0
for table in CharacterTable ShopListTable StageLevelTable CountryServerConnectionTable BGMSoundTable \
             EffectSoundTable CrossPromotionTable GameText App/DataTable/EmbaddedGameText; do
    file="$data/csv/$table.csv"
    [ -f "$file" ] || file="$data/$table.csv"
    name=$(basename "$table")
    { printf '%d' "$i"; cat "$file"; } | seed fuzz_tables "$name"
    if [ "$i" -lt 7 ]; then { printf '%d' "$i"; cat "$file"; } | seed fuzz_boot_table "$name"; fi
    i=$((i + 1))
done

printf 'p120,3,1,0,2,1,2,3,0_1_3_100,1_1_2_75,2_0_0_0,10,4,2,1,0,0,2,0,0,' | seed fuzz_save_data example
printf 'p0,0,0,0,1,1,0,0,0,0,0,0,0,0,0,0,' | seed fuzz_save_data fresh
printf 'p2147483647,1000000000,0,3,2,1,2,2,0_1_3_109,1_0_0_0,0,0,0,0,10003,0,5,1,0,' | seed fuzz_save_data edges
printf 'r1,0,3,85 ' | seed fuzz_save_data record
printf 'r0,1,0,42.5 ' | seed fuzz_save_data record_half
printf 'r"1",0,2,100 ' | seed fuzz_save_data record_quoted

for map in "$data"/maps/*.map; do
    stage=$(basename "$map" .map)
    seed fuzz_map_file "$stage" < "$map"
    script="$src/tests/solutions/$stage.script"
    [ -f "$script" ] && { cat "$map"; printf '\n#LCSCRIPT\n'; cat "$script"; } | seed fuzz_map_play "$stage"
done

for script in "$src"/tests/solutions/*.script "$src"/tests/window/*.script; do
    seed fuzz_input_script "$(basename "$script")" < "$script"
done

for stage in "$src"/data/stages/*.stage; do
    seed fuzz_stage_compiler "$(basename "$stage")" < "$stage"
done

seed fuzz_settings_json services.json < "$data/settings/services.json"
# The local game service's files: a saved-game copy, a profile, shared scores, names in the cloud folder.
{ printf 's'; printf 'LINECLAIM SAVED GAME 1\n{"check":"457631181827ed26","committed_ms":1798243200000,"description":"","name":"Plexor.dat","played_ms":5400000,"player":"3f2a9c0d11e84b7a","size":3}\n1,2'; } | seed fuzz_cloud_files copy
printf 'p{"player_id":"3f2a9c0d11e84b7a","display_name":"Player 3F2A","played_ms":5400000,"achievements":{"lineclaim.achievement.level5_victory":100.0},"best_scores":{"lineclaim.leaderboard.normal_score":{"score":1200,"date":"2026-12-25"}}}' | seed fuzz_cloud_files profile
printf 'c{"player_id":"3f2a9c0d11e84b7a","display_name":"Player 3F2A","scores":{"lineclaim.leaderboard.normal_score":{"score":1200,"date":"2026-12-25"}}}' | seed fuzz_cloud_files scores
printf 'nPlexor.sync-conflict-20261225-101500-ABCDEF7.dat' | seed fuzz_cloud_files syncthing
printf "nPlexor (Anna's conflicted copy 2026-12-25).dat" | seed fuzz_cloud_files dropbox
printf 'nPlexor_conflict-20261225-101500.dat' | seed fuzz_cloud_files owncloud
[ -f "$data/settings/content.json" ] && seed fuzz_settings_json content.json < "$data/settings/content.json"

h1=0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef
h2=fedcba9876543210fedcba9876543210fedcba9876543210fedcba9876543210
printf 'm{"packages":[{"name":"stages","hash":"%s","dependencies":["base"]},{"name":"base","hash":"%s","dependencies":[]}]}' \
    "$h1" "$h2" | seed fuzz_content_manifest packages
printf 'r{"version":3,"url":"https://example.org/content","assetbundle_list":[{"name":"stages","desc":"Bonus stages","windowSize":1024,"androidSize":0,"iosSize":0}],"scene_list":[{"name":"Bonus","assetbundle":"stages"}]}' \
    | seed fuzz_content_manifest content

for name in stages base-1.2 challenge_pack.v2; do printf 'n%s' "$name" | seed fuzz_package_names "name-$name"; done
printf 'emaps/Stage_Challenge_04.map' | seed fuzz_package_names entry-map
printf 'e../../home/player/.bashrc' | seed fuzz_package_names entry-climb
printf 'e/etc/passwd' | seed fuzz_package_names entry-absolute
# Archives as packc writes them, and hostile ones: a climbing entry, a link.
python3 - "$out/fuzz_package_names" <<'PY'
import io, sys, tarfile
def archive(name, members, mode="w:gz"):
    buf = io.BytesIO()
    with tarfile.open(fileobj=buf, mode=mode) as tar:
        for info, data in members:
            tar.addfile(info, io.BytesIO(data) if data is not None else None)
    open(f"{sys.argv[1]}/{name}", "wb").write(b"a" + buf.getvalue())
def file(name, data):
    info = tarfile.TarInfo(name); info.size = len(data); return info, data
def folder(name):
    info = tarfile.TarInfo(name); info.type = tarfile.DIRTYPE; return info, None
def link(name, target):
    info = tarfile.TarInfo(name); info.type = tarfile.SYMTYPE; info.linkname = target; return info, None
archive("archive-package", [folder("maps"), file("maps/Stage_Challenge_04.map", b"LCMAP\r\n\x1a" + bytes(40)),
                            file("csv/StageLevelTable.csv", b"# stages\r\nTID\r\nint\r\n1,2,0,4,Stage,0,30,50,70,Icon,\r\n")])
archive("archive-plain-tar", [file("notes.txt", b"hello")], mode="w")
archive("archive-climb", [file("../outside.txt", b"x")])
archive("archive-link", [link("maps", "/tmp"), file("maps/x.map", b"x")])
PY

printf '{0} / {1}\0003\00010' | seed fuzz_text_format ads
printf 'Buy {0}?\\nPrice: {1}\000Orange\000300 Coin' | seed fuzz_text_format buy
printf '{0} : {1} \\n {2} : {3}\000a\000b\000c\000d' | seed fuzz_text_format skill

printf -- '--headless\000--stage\000Normal:3\000--script\000s.script\000--json' | seed fuzz_command_line headless
printf -- '--screenshot\000out.png\000--at\0002.5\000--size\000720x1280\000--lang\000pt_BR' | seed fuzz_command_line screenshot
printf -- '--windowed\0001280x720\000--seed\00042\000--save-dir\000/tmp/x' | seed fuzz_command_line window
