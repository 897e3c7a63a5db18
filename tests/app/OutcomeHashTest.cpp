// Every shipped stage played by its solution ends in exactly the outcome it
// ended in when the table below was written: which colour owns each line
// point, the rounded percentages, the stars, the dots spawned. Only integers
// enter the hash, so g++ and clang, Debug and Release builds must all agree.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "common/ActorTypes.h"
#include "frame/HeadlessRun.h"
#include "gameplay/GameManager.h"
#include "linemap/GameMap.h"
#include "support/EngineFixture.h"
#include "support/ShippedStages.h"
#include "support/SolutionRun.h"

namespace lc {
namespace {

namespace fs = std::filesystem;

// The expected outcome hash of each shipped stage.
//
// When a stage, its solution or the rules change on purpose, regenerate the
// table and paste it over this one:
//
//   LINECLAIM_PRINT_OUTCOME_HASHES=1 <build>/tests/app_tests --gtest_filter='OutcomeHashTest.*'
//
// (the first shard plays every stage and prints the whole table).
//
// The reason the outcomes changed goes in the commit message. See docs/determinism.md.
const std::map<std::string, uint64_t, std::less<>> kExpectedOutcomeHash = {
    // outcome hash table: begin
    {"Stage_Challenge_01", 0xe48d19d232a4052dull},  // won, 1 stars, 24 dots, 56 7 37 %
    {"Stage_Challenge_02", 0xc6ebde6de8dd16acull},  // won, 2 stars, 18 dots, 72 17 11 0 %
    {"Stage_Challenge_03", 0xd9d9d8b05f33f1daull},  // won, 2 stars, 16 dots, 74 15 11 %
    {"Stage_Challenge_04", 0x0c47d24c740659aeull},  // won, 3 stars, 33 dots, 64 36 0 %
    {"Stage_Challenge_05", 0xec1369ae8cd59301ull},  // won, 3 stars, 12 dots, 74 0 16 10 %
    {"Stage_Challenge_06", 0x50352b268980715dull},  // won, 3 stars, 19 dots, 63 13 6 11 7 %
    {"Stage_Challenge_07", 0x4e5dcae908937036ull},  // won, 3 stars, 19 dots, 55 15 10 14 6 %
    {"Stage_Challenge_08", 0xe3f78dd06e4bbf6eull},  // won, 3 stars, 28 dots, 44 36 0 20 %
    {"Stage_Challenge_09", 0x912ba4c3ce6669bcull},  // won, 3 stars, 12 dots, 58 0 28 6 8 %
    {"Stage_Challenge_10", 0x6d7316cedcead1c8ull},  // won, 3 stars, 38 dots, 43 11 10 15 21 %
    {"Stage_Challenge_100", 0xd8f489826c1dcf6cull},  // won, 3 stars, 24 dots, 65 0 0 0 35 %
    {"Stage_Challenge_11", 0xbfb5de3a3f89ed24ull},  // won, 3 stars, 15 dots, 64 0 36 %
    {"Stage_Challenge_12", 0xf1a7346c4f2130adull},  // won, 3 stars, 19 dots, 33 0 25 16 26 %
    {"Stage_Challenge_13", 0x29c2fe4a175e5977ull},  // won, 3 stars, 15 dots, 77 1 16 %
    {"Stage_Challenge_14", 0x56d4c581574bb817ull},  // won, 3 stars, 18 dots, 55 18 0 27 %
    {"Stage_Challenge_15", 0x1d264705f82152c9ull},  // won, 3 stars, 11 dots, 63 14 0 2 21 %
    {"Stage_Challenge_16", 0x13897e49562265a8ull},  // won, 3 stars, 23 dots, 63 9 9 19 0 %
    {"Stage_Challenge_17", 0xc01e213ca1a562d9ull},  // won, 3 stars, 19 dots, 75 8 0 10 7 %
    {"Stage_Challenge_18", 0xe51d72397a6e5975ull},  // won, 3 stars, 20 dots, 79 8 1 12 %
    {"Stage_Challenge_19", 0xfdaeb03f1607a08eull},  // won, 3 stars, 21 dots, 83 0 17 %
    {"Stage_Challenge_20", 0x9ff91b8ec01fae88ull},  // won, 3 stars, 15 dots, 27 21 21 20 11 %
    {"Stage_Challenge_21", 0x8b542c11959124d6ull},  // won, 3 stars, 18 dots, 58 19 0 16 7 %
    {"Stage_Challenge_22", 0x862ce4df37ccf13dull},  // won, 3 stars, 23 dots, 41 27 32 0 0 %
    {"Stage_Challenge_23", 0xedbc91086d9c56daull},  // won, 3 stars, 18 dots, 70 0 15 15 %
    {"Stage_Challenge_24", 0x217a8b7e215c7c0dull},  // won, 3 stars, 20 dots, 80 0 0 0 19 %
    {"Stage_Challenge_25", 0x330fe21ddf882a31ull},  // won, 3 stars, 23 dots, 49 0 29 8 14 %
    {"Stage_Challenge_26", 0x264a9d99f1843695ull},  // won, 3 stars, 34 dots, 73 0 35 %
    {"Stage_Challenge_27", 0x0a124defe838b85aull},  // won, 3 stars, 27 dots, 62 1 23 0 14 %
    {"Stage_Challenge_28", 0x77e846a51fef17a8ull},  // won, 3 stars, 21 dots, 53 12 16 0 19 %
    {"Stage_Challenge_29", 0xb6c9d44d92eadbe9ull},  // won, 3 stars, 14 dots, 59 0 15 11 15 %
    {"Stage_Challenge_30", 0x12f88b5f4b1f5b26ull},  // won, 3 stars, 30 dots, 59 16 19 6 0 %
    {"Stage_Challenge_31", 0x01b063a1df23f747ull},  // won, 3 stars, 29 dots, 57 23 16 4 0 %
    {"Stage_Challenge_32", 0xc555c0b7662433d1ull},  // won, 3 stars, 18 dots, 56 15 0 17 12 %
    {"Stage_Challenge_33", 0x57680c3876a59592ull},  // won, 3 stars, 25 dots, 48 0 23 14 18 %
    {"Stage_Challenge_34", 0xcf786b81b9876ed0ull},  // won, 3 stars, 16 dots, 50 33 0 5 12 %
    {"Stage_Challenge_35", 0xf1c947fba05b3cacull},  // won, 3 stars, 19 dots, 53 12 30 5 %
    {"Stage_Challenge_36", 0x29ccec91b84677bcull},  // won, 3 stars, 20 dots, 64 25 1 1 18 %
    {"Stage_Challenge_37", 0x9edb4bbbbda12232ull},  // won, 3 stars, 33 dots, 48 38 0 0 12 %
    {"Stage_Challenge_38", 0x1b324c824b1e3810ull},  // won, 3 stars, 29 dots, 58 7 8 0 27 %
    {"Stage_Challenge_39", 0x89467408fa05b3c3ull},  // won, 3 stars, 17 dots, 45 0 22 32 1 %
    {"Stage_Challenge_40", 0x3bbf9ddfc997fa35ull},  // won, 3 stars, 21 dots, 36 21 22 20 1 %
    {"Stage_Challenge_41", 0x8b8eb039acf28775ull},  // won, 3 stars, 29 dots, 60 0 7 0 33 %
    {"Stage_Challenge_42", 0xedde735381111232ull},  // won, 3 stars, 18 dots, 44 11 8 11 26 %
    {"Stage_Challenge_43", 0x5f708da3a567e492ull},  // won, 3 stars, 13 dots, 59 0 13 10 18 %
    {"Stage_Challenge_44", 0x6b64b86127c0fff4ull},  // won, 3 stars, 29 dots, 48 28 11 13 0 %
    {"Stage_Challenge_45", 0x581bc503bbd491fbull},  // won, 3 stars, 17 dots, 45 19 0 27 9 %
    {"Stage_Challenge_46", 0xa6675bcea2dc8901ull},  // won, 3 stars, 26 dots, 66 15 19 0 0 %
    {"Stage_Challenge_47", 0x31d4d64000e2a280ull},  // won, 3 stars, 21 dots, 40 24 20 16 0 %
    {"Stage_Challenge_48", 0x7155f664525f39daull},  // won, 3 stars, 15 dots, 55 24 21 0 0 %
    {"Stage_Challenge_49", 0x173e113e253fed9eull},  // won, 3 stars, 34 dots, 54 26 0 16 4 %
    {"Stage_Challenge_50", 0x48492c3ef2d6d219ull},  // won, 3 stars, 34 dots, 44 14 8 12 22 %
    {"Stage_Challenge_51", 0x4fc1b130bee92ea0ull},  // won, 3 stars, 42 dots, 52 1 15 2 30 %
    {"Stage_Challenge_52", 0xe410450de4750cf9ull},  // won, 3 stars, 20 dots, 65 0 13 1 21 %
    {"Stage_Challenge_53", 0x6a6ba256b6508120ull},  // won, 3 stars, 16 dots, 65 2 16 0 1 %
    {"Stage_Challenge_54", 0xb15a1ca06acac2a0ull},  // won, 3 stars, 13 dots, 73 25 1 1 0 %
    {"Stage_Challenge_55", 0x62961e5e914f39c0ull},  // won, 3 stars, 32 dots, 47 25 1 11 16 %
    {"Stage_Challenge_56", 0x2aa4954b21c642a1ull},  // won, 3 stars, 25 dots, 70 0 5 25 %
    {"Stage_Challenge_57", 0x3dde34750db2e4e6ull},  // won, 3 stars, 29 dots, 50 23 27 0 0 %
    {"Stage_Challenge_58", 0x9a1c226212cbfbfeull},  // won, 3 stars, 23 dots, 57 10 3 0 26 %
    {"Stage_Challenge_59", 0xc19e527e2bc4bd82ull},  // won, 3 stars, 28 dots, 67 0 0 20 13 %
    {"Stage_Challenge_60", 0x9714ed73f8cb0a58ull},  // won, 3 stars, 20 dots, 63 20 12 0 5 %
    {"Stage_Challenge_61", 0x625423f426950de9ull},  // won, 3 stars, 21 dots, 35 16 28 1 18 %
    {"Stage_Challenge_62", 0xe2476044c55b19f9ull},  // won, 3 stars, 22 dots, 48 9 18 31 0 %
    {"Stage_Challenge_63", 0x5bc71a2c226c78f5ull},  // won, 3 stars, 32 dots, 69 0 1 21 12 %
    {"Stage_Challenge_64", 0x81f099f501601c7cull},  // won, 3 stars, 17 dots, 58 0 13 15 1 %
    {"Stage_Challenge_65", 0x8c503525726c59eeull},  // won, 3 stars, 10 dots, 52 18 0 18 0 %
    {"Stage_Challenge_66", 0x9f7d714de9089f8dull},  // won, 3 stars, 38 dots, 40 18 12 19 11 %
    {"Stage_Challenge_67", 0xf27c55a49627a3f9ull},  // won, 3 stars, 29 dots, 72 0 0 28 0 %
    {"Stage_Challenge_68", 0x63c83d042ee5800cull},  // won, 3 stars, 24 dots, 72 0 28 0 0 %
    {"Stage_Challenge_69", 0x448671aac942c532ull},  // won, 3 stars, 24 dots, 61 8 7 5 19 %
    {"Stage_Challenge_70", 0x47c10c5699133894ull},  // won, 3 stars, 31 dots, 68 1 4 25 2 %
    {"Stage_Challenge_71", 0x103587470fe3bfb9ull},  // won, 3 stars, 19 dots, 52 0 13 23 12 %
    {"Stage_Challenge_72", 0x308d1deb90da3a4full},  // won, 3 stars, 25 dots, 46 11 11 0 32 %
    {"Stage_Challenge_73", 0x5191aef433c7b223ull},  // won, 3 stars, 41 dots, 39 22 29 10 %
    {"Stage_Challenge_74", 0xe71170ad1b80c520ull},  // won, 3 stars, 33 dots, 65 12 23 0 0 %
    {"Stage_Challenge_75", 0xa12b06a32efad53dull},  // won, 3 stars, 32 dots, 67 7 0 0 26 %
    {"Stage_Challenge_76", 0xd9efc133d1d3176bull},  // won, 3 stars, 15 dots, 35 21 19 18 1 %
    {"Stage_Challenge_77", 0x5a0ee0923a776ab8ull},  // won, 3 stars, 24 dots, 50 21 1 8 20 %
    {"Stage_Challenge_78", 0x93648ad0d41505e8ull},  // won, 3 stars, 42 dots, 51 0 14 35 %
    {"Stage_Challenge_79", 0x809077daa48c9272ull},  // won, 3 stars, 36 dots, 50 14 4 23 9 %
    {"Stage_Challenge_80", 0x5a1f1d8199dfaf4dull},  // won, 3 stars, 28 dots, 53 25 0 18 4 %
    {"Stage_Challenge_81", 0xda1af287e2897daeull},  // won, 3 stars, 33 dots, 55 0 18 5 24 %
    {"Stage_Challenge_82", 0x81c89136841f991dull},  // won, 3 stars, 20 dots, 68 5 7 0 20 %
    {"Stage_Challenge_83", 0xc700a0b60d3279b2ull},  // won, 3 stars, 27 dots, 38 23 4 24 0 %
    {"Stage_Challenge_84", 0x3f9effb59cd8d8cbull},  // won, 3 stars, 26 dots, 57 1 19 23 0 %
    {"Stage_Challenge_85", 0x5c8ea0fb4d866f85ull},  // won, 3 stars, 31 dots, 64 14 27 0 1 %
    {"Stage_Challenge_86", 0x74f847e9043e3c11ull},  // won, 3 stars, 36 dots, 46 17 14 16 7 %
    {"Stage_Challenge_87", 0x927e7ea98e38a1a3ull},  // won, 3 stars, 15 dots, 45 22 0 22 1 %
    {"Stage_Challenge_88", 0x2e00ad3ec1c6a77eull},  // won, 3 stars, 29 dots, 55 9 17 19 0 %
    {"Stage_Challenge_89", 0x3a38e202f1b2504dull},  // won, 3 stars, 31 dots, 40 23 0 5 32 %
    {"Stage_Challenge_90", 0xe8c7b6e3a75a8e33ull},  // won, 3 stars, 42 dots, 49 16 22 4 9 %
    {"Stage_Challenge_91", 0x9ec371afea411cfdull},  // won, 3 stars, 34 dots, 49 0 23 28 0 %
    {"Stage_Challenge_92", 0x6330f30002890943ull},  // won, 3 stars, 31 dots, 43 14 12 7 24 %
    {"Stage_Challenge_93", 0xaf52af34392b7cebull},  // won, 3 stars, 28 dots, 50 5 0 7 35 %
    {"Stage_Challenge_94", 0xd6487ea608d91b8aull},  // won, 3 stars, 32 dots, 48 21 19 0 12 %
    {"Stage_Challenge_95", 0x8819229ee7229778ull},  // won, 3 stars, 37 dots, 36 32 0 14 17 %
    {"Stage_Challenge_96", 0x5c556d76816abaf3ull},  // won, 3 stars, 26 dots, 44 24 5 11 16 %
    {"Stage_Challenge_97", 0x560a25a5f27cd9bcull},  // won, 3 stars, 32 dots, 68 1 0 0 36 %
    {"Stage_Challenge_98", 0x20b82e709f88cfcaull},  // won, 3 stars, 18 dots, 42 0 20 13 22 %
    {"Stage_Challenge_99", 0x86478a6928ccbe94ull},  // won, 3 stars, 27 dots, 47 17 13 0 23 %
    {"Stage_Normal_01", 0x9111967efae6aa00ull},  // won, 3 stars, 5 dots, 83 17 %
    {"Stage_Normal_02", 0x27935e2c32b849a3ull},  // won, 3 stars, 6 dots, 76 24 0 %
    {"Stage_Normal_03", 0x068a1992c33de1f5ull},  // won, 3 stars, 4 dots, 89 11 %
    {"Stage_Normal_04", 0xf73a897580f50e44ull},  // won, 2 stars, 10 dots, 57 43 %
    {"Stage_Normal_05", 0xfefaef16d92bff8dull},  // won, 3 stars, 22 dots, 68 32 %
    {"Stage_Normal_06", 0xa5ac0cbacfc8e340ull},  // won, 3 stars, 10 dots, 58 42 %
    {"Stage_Normal_07", 0x03c9628bed603212ull},  // won, 2 stars, 11 dots, 69 16 0 15 %
    {"Stage_Normal_08", 0x63b2b524141db1a3ull},  // won, 2 stars, 38 dots, 69 0 31 %
    {"Stage_Normal_09", 0xa8abba63e154226bull},  // won, 3 stars, 8 dots, 73 27 %
    {"Stage_Normal_10", 0x592323e868ee1250ull},  // won, 3 stars, 8 dots, 85 0 15 %
    {"Stage_Normal_100", 0x9421dcf828d9fb88ull},  // won, 3 stars, 15 dots, 64 1 0 1 %
    {"Stage_Normal_101", 0x419a68c5b44c4ccfull},  // won, 3 stars, 8 dots, 54 17 29 0 %
    {"Stage_Normal_102", 0x63ecffd2ece9b8a8ull},  // won, 3 stars, 22 dots, 66 0 34 0 %
    {"Stage_Normal_103", 0xd95b8e3634668f7full},  // won, 3 stars, 18 dots, 79 16 0 5 %
    {"Stage_Normal_104", 0x5578f081ebe448dcull},  // won, 3 stars, 23 dots, 76 20 4 %
    {"Stage_Normal_105", 0x9f1739e64d47ee62ull},  // won, 3 stars, 25 dots, 75 0 20 5 %
    {"Stage_Normal_106", 0x6c1f1d5002a47bf1ull},  // won, 3 stars, 21 dots, 73 27 0 0 %
    {"Stage_Normal_107", 0xf252fee09e0f6326ull},  // won, 3 stars, 20 dots, 71 0 29 %
    {"Stage_Normal_108", 0x71205bfc86739feeull},  // won, 3 stars, 8 dots, 79 15 6 0 %
    {"Stage_Normal_109", 0x67eda2427ca6a16dull},  // won, 3 stars, 12 dots, 69 0 31 %
    {"Stage_Normal_11", 0xc46be84305973c91ull},  // won, 1 stars, 11 dots, 57 43 %
    {"Stage_Normal_110", 0xe447a11d77e8ed0dull},  // won, 3 stars, 24 dots, 55 23 0 22 %
    {"Stage_Normal_111", 0xec3be288e6db74efull},  // won, 3 stars, 9 dots, 76 24 0 %
    {"Stage_Normal_112", 0x5831d37d0c17d5a0ull},  // won, 3 stars, 24 dots, 72 0 28 0 %
    {"Stage_Normal_113", 0xe15d5249e6a81ac0ull},  // won, 3 stars, 15 dots, 83 1 0 16 %
    {"Stage_Normal_114", 0x0e4dd86fb6576665ull},  // won, 3 stars, 24 dots, 83 0 17 %
    {"Stage_Normal_115", 0x6c850c7796c3bb32ull},  // won, 3 stars, 16 dots, 83 0 5 12 %
    {"Stage_Normal_116", 0x1ca6ada515087f78ull},  // won, 3 stars, 16 dots, 57 0 43 %
    {"Stage_Normal_117", 0x48c66ef768b5305full},  // won, 3 stars, 15 dots, 58 0 27 15 %
    {"Stage_Normal_118", 0x6fb661c53ded5967ull},  // won, 3 stars, 23 dots, 41 20 18 21 %
    {"Stage_Normal_119", 0x29e7dea47ffdf3e9ull},  // won, 3 stars, 17 dots, 64 0 20 16 %
    {"Stage_Normal_12", 0x2ce6553b9abd19c8ull},  // won, 2 stars, 16 dots, 73 2 25 %
    {"Stage_Normal_120", 0x1c6ba7609560fc38ull},  // won, 3 stars, 17 dots, 64 12 1 9 %
    {"Stage_Normal_121", 0xe41d95eeedcf16cfull},  // won, 3 stars, 23 dots, 60 40 0 %
    {"Stage_Normal_122", 0x756c6569b75cd6fdull},  // won, 3 stars, 18 dots, 69 1 30 0 %
    {"Stage_Normal_123", 0xdc7def0b8de657f4ull},  // won, 3 stars, 26 dots, 49 7 19 13 16 %
    {"Stage_Normal_124", 0x9713741da9e04dd0ull},  // won, 3 stars, 14 dots, 73 14 0 13 %
    {"Stage_Normal_125", 0xceda43e56bcc1e28ull},  // won, 3 stars, 14 dots, 65 1 1 19 14 %
    {"Stage_Normal_126", 0x5be94e06cac7c3b5ull},  // won, 3 stars, 27 dots, 68 0 16 1 12 %
    {"Stage_Normal_127", 0xe95e0cbf0decaa52ull},  // won, 3 stars, 13 dots, 56 23 21 0 %
    {"Stage_Normal_128", 0xc0b60e9eef6cd313ull},  // won, 3 stars, 22 dots, 64 26 1 5 4 %
    {"Stage_Normal_129", 0x108f93f85fee4dc4ull},  // won, 3 stars, 18 dots, 68 1 14 6 11 %
    {"Stage_Normal_13", 0xb66309d64d47a229ull},  // won, 3 stars, 20 dots, 52 30 18 %
    {"Stage_Normal_130", 0x76158e87f5ad02eeull},  // won, 3 stars, 15 dots, 49 14 4 33 %
    {"Stage_Normal_131", 0x899593b0f8fa88b6ull},  // won, 3 stars, 23 dots, 73 18 9 0 0 %
    {"Stage_Normal_132", 0x80d8151c1954c5b5ull},  // won, 3 stars, 18 dots, 72 6 0 17 5 %
    {"Stage_Normal_133", 0xa190b413e8117c01ull},  // won, 3 stars, 12 dots, 73 0 1 11 15 %
    {"Stage_Normal_134", 0x4e294ed70cd37436ull},  // won, 3 stars, 18 dots, 66 2 17 7 8 %
    {"Stage_Normal_135", 0x50690ff11611e5adull},  // won, 3 stars, 37 dots, 52 16 0 17 15 %
    {"Stage_Normal_136", 0x0c6f36ad9c374100ull},  // won, 3 stars, 24 dots, 57 13 5 32 1 %
    {"Stage_Normal_137", 0x2f96a7b4e771498aull},  // won, 3 stars, 14 dots, 73 12 3 1 10 %
    {"Stage_Normal_138", 0x9157fb5983b961e0ull},  // won, 3 stars, 15 dots, 51 27 10 11 1 %
    {"Stage_Normal_139", 0x2c37d6d715441370ull},  // won, 3 stars, 28 dots, 56 17 0 16 11 %
    {"Stage_Normal_14", 0x076bab85b104d5deull},  // won, 3 stars, 7 dots, 60 0 40 %
    {"Stage_Normal_140", 0xa6d67e275a680422ull},  // won, 3 stars, 17 dots, 56 30 2 %
    {"Stage_Normal_141", 0x5108a2e312a8dd5cull},  // won, 3 stars, 24 dots, 70 5 7 13 5 %
    {"Stage_Normal_142", 0x0654c7e69bf00b04ull},  // won, 3 stars, 25 dots, 75 0 25 %
    {"Stage_Normal_143", 0xc9f6aa8d2cb7f63cull},  // won, 3 stars, 8 dots, 74 1 9 0 13 %
    {"Stage_Normal_144", 0x1d75266fcf2b7d2aull},  // won, 3 stars, 21 dots, 62 13 12 13 0 %
    {"Stage_Normal_145", 0x6bb7135b9cf3d39full},  // won, 3 stars, 20 dots, 54 15 15 6 10 %
    {"Stage_Normal_146", 0x4ef3727a14c1ca72ull},  // won, 3 stars, 13 dots, 76 13 9 2 0 %
    {"Stage_Normal_147", 0x36d9a4adba3eddd8ull},  // won, 3 stars, 24 dots, 69 6 11 0 12 %
    {"Stage_Normal_148", 0x95969d2b416aa374ull},  // won, 3 stars, 26 dots, 53 25 1 21 %
    {"Stage_Normal_149", 0xabd082408e4217cdull},  // won, 3 stars, 27 dots, 66 12 7 15 0 %
    {"Stage_Normal_15", 0x7b8b3073f07b56ebull},  // won, 3 stars, 10 dots, 92 0 %
    {"Stage_Normal_150", 0x32e6be3f15879c6dull},  // won, 3 stars, 20 dots, 67 8 8 6 11 %
    {"Stage_Normal_151", 0xd63937cf8a8ed894ull},  // won, 3 stars, 15 dots, 48 0 12 14 26 %
    {"Stage_Normal_152", 0x7ba5f872b5cad7afull},  // won, 3 stars, 25 dots, 55 27 0 18 0 %
    {"Stage_Normal_153", 0xd968da34bfbe0b69ull},  // won, 3 stars, 17 dots, 49 6 19 9 17 %
    {"Stage_Normal_154", 0x0b87e692b7bab17aull},  // won, 3 stars, 27 dots, 62 32 0 6 %
    {"Stage_Normal_155", 0xcaf6b31864caa652ull},  // won, 3 stars, 29 dots, 62 1 12 11 14 %
    {"Stage_Normal_156", 0x925ff4b4deb79c80ull},  // won, 3 stars, 25 dots, 41 25 9 21 4 %
    {"Stage_Normal_157", 0xa126616a7158b521ull},  // won, 3 stars, 23 dots, 64 0 14 21 1 %
    {"Stage_Normal_158", 0xd96aa679bf0e9a30ull},  // won, 3 stars, 29 dots, 49 0 15 11 25 %
    {"Stage_Normal_159", 0x1af900e48f7879d7ull},  // won, 3 stars, 15 dots, 41 23 15 21 %
    {"Stage_Normal_16", 0xef7e336bd0da0099ull},  // won, 3 stars, 13 dots, 64 36 %
    {"Stage_Normal_160", 0x32595f8c520e2f6full},  // won, 3 stars, 24 dots, 55 0 13 19 13 %
    {"Stage_Normal_161", 0xd5fd8f10112f09b5ull},  // won, 3 stars, 20 dots, 42 1 31 10 16 %
    {"Stage_Normal_162", 0x029bc23cd7a38871ull},  // won, 3 stars, 18 dots, 67 0 6 15 12 %
    {"Stage_Normal_163", 0xafe024c62e85926bull},  // won, 3 stars, 28 dots, 63 24 0 13 0 %
    {"Stage_Normal_164", 0xc72684372ef36623ull},  // won, 3 stars, 22 dots, 38 19 1 25 17 %
    {"Stage_Normal_165", 0xfd9db5778e7687d4ull},  // won, 3 stars, 22 dots, 42 22 0 0 36 %
    {"Stage_Normal_166", 0x8fadbb20a588fd30ull},  // won, 3 stars, 19 dots, 59 15 18 8 0 %
    {"Stage_Normal_167", 0x6435a7d658ca1458ull},  // won, 3 stars, 23 dots, 69 1 5 10 13 %
    {"Stage_Normal_168", 0x70676615cbdc2336ull},  // won, 3 stars, 22 dots, 45 9 21 25 0 %
    {"Stage_Normal_169", 0x6732a335542e513cull},  // won, 3 stars, 24 dots, 41 21 16 16 6 %
    {"Stage_Normal_17", 0x3e1035ef781089f3ull},  // won, 3 stars, 10 dots, 56 11 33 %
    {"Stage_Normal_170", 0xa67e4dcd87bc7fa7ull},  // won, 3 stars, 21 dots, 62 17 7 14 0 %
    {"Stage_Normal_171", 0x339f1ce6e0a8dcf9ull},  // won, 3 stars, 26 dots, 51 12 12 0 25 %
    {"Stage_Normal_172", 0xd3f9dd110b386088ull},  // won, 3 stars, 10 dots, 44 36 19 0 1 %
    {"Stage_Normal_173", 0x7a3f31a3813c4af8ull},  // won, 3 stars, 22 dots, 70 12 0 18 0 %
    {"Stage_Normal_174", 0x86567ae8865f09a7ull},  // won, 3 stars, 8 dots, 36 14 14 0 %
    {"Stage_Normal_175", 0x09d00ce7b7aa1d80ull},  // won, 3 stars, 19 dots, 69 1 0 9 14 %
    {"Stage_Normal_176", 0x283a7ad70ff72b5cull},  // won, 3 stars, 20 dots, 54 11 10 15 10 %
    {"Stage_Normal_177", 0x0451ef9a67329399ull},  // won, 3 stars, 29 dots, 50 12 18 0 20 %
    {"Stage_Normal_178", 0x3a3c632e271b85f9ull},  // won, 3 stars, 21 dots, 55 0 6 29 10 %
    {"Stage_Normal_179", 0x58e0efdd7bc30ef6ull},  // won, 3 stars, 27 dots, 44 30 0 0 26 %
    {"Stage_Normal_18", 0x61a316a7426553dbull},  // won, 3 stars, 9 dots, 92 1 %
    {"Stage_Normal_180", 0x6a450d242cd72039ull},  // won, 3 stars, 31 dots, 44 0 20 12 24 %
    {"Stage_Normal_181", 0x301ebf1f47eea380ull},  // won, 3 stars, 22 dots, 59 6 10 10 15 %
    {"Stage_Normal_182", 0x3d6fb2de749445feull},  // won, 3 stars, 23 dots, 62 20 16 0 2 %
    {"Stage_Normal_183", 0xc8fa2131586e2263ull},  // won, 3 stars, 22 dots, 65 16 0 11 1 %
    {"Stage_Normal_184", 0xb8c92b19c3809b2dull},  // won, 3 stars, 28 dots, 63 12 0 13 12 %
    {"Stage_Normal_185", 0xe91e3d13c5081e0aull},  // won, 3 stars, 19 dots, 50 20 0 30 0 %
    {"Stage_Normal_186", 0x62e9cae8ae9a3eeaull},  // won, 3 stars, 25 dots, 49 19 0 12 20 %
    {"Stage_Normal_187", 0xc68545a27f6b1c57ull},  // won, 3 stars, 14 dots, 44 1 15 1 15 %
    {"Stage_Normal_188", 0x018bc1b32243fecaull},  // won, 3 stars, 23 dots, 50 14 0 14 22 %
    {"Stage_Normal_189", 0x1f5d2a989feb8e2bull},  // won, 3 stars, 26 dots, 57 12 20 0 11 %
    {"Stage_Normal_19", 0x23d435004b47db50ull},  // won, 3 stars, 11 dots, 64 36 %
    {"Stage_Normal_190", 0xc863465bc6b3bd29ull},  // won, 3 stars, 32 dots, 67 0 1 13 19 %
    {"Stage_Normal_191", 0x15aae78e74f83d5bull},  // won, 3 stars, 17 dots, 57 0 0 26 12 %
    {"Stage_Normal_192", 0xd9b45db75d7e2ea7ull},  // won, 3 stars, 22 dots, 64 16 6 10 4 %
    {"Stage_Normal_193", 0x6cdb65ace2c96145ull},  // won, 3 stars, 14 dots, 58 17 13 0 12 %
    {"Stage_Normal_194", 0xdd980de3ba74302aull},  // won, 3 stars, 25 dots, 66 0 5 0 29 %
    {"Stage_Normal_195", 0x25c4848bec858994ull},  // won, 3 stars, 10 dots, 63 0 18 18 %
    {"Stage_Normal_196", 0x50945bf511ded311ull},  // won, 3 stars, 25 dots, 68 32 0 0 0 %
    {"Stage_Normal_197", 0xd7a874eb90a2d37full},  // won, 3 stars, 22 dots, 59 0 0 41 %
    {"Stage_Normal_198", 0x332355842340a834ull},  // won, 3 stars, 20 dots, 58 15 0 8 19 %
    {"Stage_Normal_199", 0x267727959df30245ull},  // won, 3 stars, 23 dots, 59 10 24 7 0 %
    {"Stage_Normal_20", 0x9dc48e4ff9fd1bf6ull},  // won, 3 stars, 17 dots, 73 18 9 %
    {"Stage_Normal_200", 0x31a91b706d0c75ddull},  // won, 3 stars, 31 dots, 59 14 7 7 16 %
    {"Stage_Normal_201", 0x4c1d5fa3961245aaull},  // won, 3 stars, 32 dots, 49 14 18 0 19 %
    {"Stage_Normal_202", 0x8ba47f1f7b69c2b4ull},  // won, 3 stars, 22 dots, 65 0 19 16 0 %
    {"Stage_Normal_203", 0x21f8593f6895c57eull},  // won, 3 stars, 39 dots, 59 0 23 15 3 %
    {"Stage_Normal_204", 0x3929bfba7d82b47cull},  // won, 3 stars, 20 dots, 66 9 3 0 22 %
    {"Stage_Normal_205", 0xf647af085fa6e6d6ull},  // won, 3 stars, 33 dots, 72 22 6 0 0 %
    {"Stage_Normal_206", 0x635e5a8452846a9bull},  // won, 3 stars, 17 dots, 63 0 13 23 1 %
    {"Stage_Normal_207", 0xc154a45dea6bb37bull},  // won, 3 stars, 27 dots, 67 13 20 0 %
    {"Stage_Normal_208", 0x292824b71eca972dull},  // won, 3 stars, 17 dots, 50 1 0 24 24 %
    {"Stage_Normal_209", 0x3c0e25e06bbfaca0ull},  // won, 3 stars, 22 dots, 59 18 0 23 0 %
    {"Stage_Normal_21", 0xfa47f297be734bc9ull},  // won, 3 stars, 12 dots, 75 13 12 %
    {"Stage_Normal_210", 0x72edc395f3cd40a0ull},  // won, 3 stars, 16 dots, 58 0 16 6 1 %
    {"Stage_Normal_211", 0x3f20cbda6f0ff0e4ull},  // won, 3 stars, 30 dots, 54 5 0 26 15 %
    {"Stage_Normal_212", 0x999ca1d773787b74ull},  // won, 3 stars, 29 dots, 63 6 12 5 14 %
    {"Stage_Normal_213", 0x8dde2204578f7354ull},  // won, 3 stars, 24 dots, 67 4 7 0 22 %
    {"Stage_Normal_214", 0x35710e90d8c66bccull},  // won, 3 stars, 22 dots, 52 22 0 10 16 %
    {"Stage_Normal_215", 0x58e46805e898093eull},  // won, 3 stars, 22 dots, 56 1 42 1 %
    {"Stage_Normal_216", 0x2915cfbeb667571full},  // won, 3 stars, 18 dots, 54 24 0 8 14 %
    {"Stage_Normal_217", 0x524632cab4a1812full},  // won, 3 stars, 26 dots, 57 7 0 26 10 %
    {"Stage_Normal_218", 0x406bcfc89736218full},  // won, 3 stars, 21 dots, 43 20 10 27 0 %
    {"Stage_Normal_219", 0x6d0670f501c9e844ull},  // won, 3 stars, 39 dots, 38 15 0 31 16 %
    {"Stage_Normal_22", 0x0957d98de3bc9fc1ull},  // won, 3 stars, 18 dots, 52 1 47 %
    {"Stage_Normal_220", 0xa8c95583e8fcf4faull},  // won, 3 stars, 24 dots, 63 10 19 8 11 %
    {"Stage_Normal_221", 0x68373eb74531ad9cull},  // won, 3 stars, 19 dots, 42 25 23 10 0 %
    {"Stage_Normal_222", 0xea06d46ff461f23bull},  // won, 3 stars, 18 dots, 60 15 6 13 6 %
    {"Stage_Normal_223", 0x804de54bf0440939ull},  // won, 3 stars, 24 dots, 42 10 13 21 14 %
    {"Stage_Normal_224", 0xa24dbeeebf8afcdbull},  // won, 3 stars, 30 dots, 50 0 23 27 0 %
    {"Stage_Normal_225", 0xaf7e08f263e1c672ull},  // won, 3 stars, 28 dots, 65 23 6 6 0 %
    {"Stage_Normal_226", 0x747f4a31ba4c6e4aull},  // won, 3 stars, 27 dots, 34 6 26 22 12 %
    {"Stage_Normal_227", 0x2f0e60b5f27aad55ull},  // won, 3 stars, 33 dots, 45 29 13 0 13 %
    {"Stage_Normal_228", 0x843b76ea1f290159ull},  // won, 3 stars, 34 dots, 45 17 12 7 19 %
    {"Stage_Normal_229", 0x39144ce2e580cc4eull},  // won, 3 stars, 10 dots, 38 13 23 0 0 %
    {"Stage_Normal_23", 0x79283ac2b1c1356eull},  // won, 3 stars, 15 dots, 90 10 %
    {"Stage_Normal_230", 0xc6a0d22aaf13bb75ull},  // won, 3 stars, 25 dots, 61 0 12 0 27 %
    {"Stage_Normal_231", 0x811ab9248f6c87f6ull},  // won, 3 stars, 21 dots, 60 21 1 17 1 %
    {"Stage_Normal_232", 0x4f966ea6301e282cull},  // won, 3 stars, 40 dots, 54 14 9 0 23 %
    {"Stage_Normal_233", 0x596762f349cb1391ull},  // won, 3 stars, 19 dots, 54 1 9 9 0 %
    {"Stage_Normal_234", 0x4a917eb3463f2649ull},  // won, 3 stars, 37 dots, 57 0 4 18 21 %
    {"Stage_Normal_235", 0xb1a5d031433e39afull},  // won, 3 stars, 44 dots, 48 12 13 21 6 %
    {"Stage_Normal_236", 0x834b1bc79911f40dull},  // won, 3 stars, 23 dots, 67 32 0 0 0 %
    {"Stage_Normal_237", 0xeecb1722d1c73615ull},  // won, 3 stars, 11 dots, 68 0 6 26 0 %
    {"Stage_Normal_238", 0x1e29d67c50e4e2dbull},  // won, 3 stars, 37 dots, 55 18 2 12 13 %
    {"Stage_Normal_239", 0xbbcd34efada55912ull},  // won, 3 stars, 36 dots, 43 0 18 9 30 %
    {"Stage_Normal_24", 0x6f71dd6f1804e638ull},  // won, 3 stars, 10 dots, 66 0 34 %
    {"Stage_Normal_240", 0x8aaedc507c0a8c91ull},  // won, 3 stars, 22 dots, 45 24 23 7 1 %
    {"Stage_Normal_241", 0x9394eac28d74ccd5ull},  // won, 3 stars, 29 dots, 60 8 0 14 18 %
    {"Stage_Normal_242", 0xc1a5aa7e17295a78ull},  // won, 3 stars, 16 dots, 60 0 37 0 3 %
    {"Stage_Normal_243", 0x12394871e16653ceull},  // won, 3 stars, 26 dots, 57 0 11 32 0 %
    {"Stage_Normal_244", 0xc9865c14f4b4dbe6ull},  // won, 3 stars, 32 dots, 60 12 28 %
    {"Stage_Normal_245", 0x154b55cdfd911ef8ull},  // won, 3 stars, 26 dots, 63 0 24 0 12 %
    {"Stage_Normal_246", 0x981e5ecb402e32c3ull},  // won, 3 stars, 23 dots, 46 8 32 7 7 %
    {"Stage_Normal_247", 0x7b7893254bcaa563ull},  // won, 3 stars, 21 dots, 51 19 0 21 10 %
    {"Stage_Normal_248", 0x0522226e326f607dull},  // won, 3 stars, 21 dots, 48 0 10 21 21 %
    {"Stage_Normal_249", 0xfc1abe485cedeb83ull},  // won, 3 stars, 34 dots, 46 17 14 23 0 %
    {"Stage_Normal_25", 0x1ef9c30e301b1a75ull},  // won, 3 stars, 14 dots, 62 38 0 %
    {"Stage_Normal_250", 0xb966b9c7fe80ff7cull},  // won, 3 stars, 14 dots, 52 13 12 21 2 %
    {"Stage_Normal_251", 0xcc80598aaa59e933ull},  // won, 3 stars, 24 dots, 60 0 30 7 9 %
    {"Stage_Normal_252", 0xb4c67aabb4f597a3ull},  // won, 3 stars, 27 dots, 59 1 9 26 1 %
    {"Stage_Normal_253", 0xe006f4ea0de8be9eull},  // won, 3 stars, 40 dots, 38 22 26 0 14 %
    {"Stage_Normal_254", 0x32adc27a50453f26ull},  // won, 3 stars, 27 dots, 55 6 20 19 0 %
    {"Stage_Normal_255", 0x21611a122a9d9ed7ull},  // won, 3 stars, 29 dots, 54 32 3 0 11 %
    {"Stage_Normal_256", 0xfd5b750643f44e51ull},  // won, 3 stars, 20 dots, 48 13 0 20 19 %
    {"Stage_Normal_257", 0xbffc8736de9f211eull},  // won, 3 stars, 31 dots, 51 0 12 16 21 %
    {"Stage_Normal_258", 0x9e00848646e0d1b9ull},  // won, 3 stars, 18 dots, 58 22 8 12 0 %
    {"Stage_Normal_259", 0x1cb3bfbed893f984ull},  // won, 3 stars, 22 dots, 62 3 0 1 42 %
    {"Stage_Normal_26", 0xbe28e613a14625c2ull},  // won, 3 stars, 15 dots, 63 1 36 %
    {"Stage_Normal_260", 0xe77b407028fc79cdull},  // won, 3 stars, 39 dots, 48 4 20 11 17 %
    {"Stage_Normal_261", 0xcd81dc1c1544ca55ull},  // won, 3 stars, 26 dots, 52 0 6 12 30 %
    {"Stage_Normal_262", 0x232937dbd5ffdce0ull},  // won, 3 stars, 33 dots, 59 27 1 13 0 %
    {"Stage_Normal_263", 0xd21240239e4ad23bull},  // won, 3 stars, 26 dots, 55 11 0 29 5 %
    {"Stage_Normal_264", 0x07246401ab0182e0ull},  // won, 3 stars, 36 dots, 57 0 42 0 0 %
    {"Stage_Normal_265", 0x31b4ec2352013f7aull},  // won, 3 stars, 24 dots, 48 10 8 34 0 %
    {"Stage_Normal_266", 0x4ffaf978e42688b8ull},  // won, 3 stars, 33 dots, 57 17 25 0 1 %
    {"Stage_Normal_267", 0xa47eb4060f01b4a7ull},  // won, 3 stars, 29 dots, 63 4 0 0 33 %
    {"Stage_Normal_268", 0xa691b888271af985ull},  // won, 3 stars, 18 dots, 59 0 0 8 33 %
    {"Stage_Normal_269", 0xcc1318e708af6576ull},  // won, 3 stars, 27 dots, 43 15 27 0 15 %
    {"Stage_Normal_27", 0xe5ad5d8b2e9659d5ull},  // won, 3 stars, 7 dots, 52 48 %
    {"Stage_Normal_270", 0xe34517df87a9322dull},  // won, 3 stars, 30 dots, 63 36 0 0 0 %
    {"Stage_Normal_271", 0x8e53ac33bc9a8111ull},  // won, 3 stars, 16 dots, 62 10 1 0 27 %
    {"Stage_Normal_272", 0xc9b7bbeb34833673ull},  // won, 3 stars, 19 dots, 57 0 38 0 5 %
    {"Stage_Normal_273", 0xfa286c394d1145f1ull},  // won, 3 stars, 31 dots, 59 0 0 25 16 %
    {"Stage_Normal_274", 0x2d9b0f87375af0edull},  // won, 3 stars, 40 dots, 61 5 0 0 34 %
    {"Stage_Normal_275", 0x9290ad16fd0d76d9ull},  // won, 3 stars, 28 dots, 38 32 6 15 9 %
    {"Stage_Normal_276", 0x65cef4b79ac1196aull},  // won, 3 stars, 30 dots, 51 32 11 0 6 %
    {"Stage_Normal_277", 0xcea0872d13c827cbull},  // won, 3 stars, 24 dots, 48 19 12 15 7 %
    {"Stage_Normal_278", 0xfb13234bf581569full},  // won, 3 stars, 36 dots, 50 16 22 0 12 %
    {"Stage_Normal_279", 0x88099f0238aabc96ull},  // won, 3 stars, 14 dots, 44 17 17 0 0 %
    {"Stage_Normal_28", 0x4a06a6a49fb27154ull},  // won, 3 stars, 11 dots, 95 5 %
    {"Stage_Normal_280", 0xfd82e9b4affd8864ull},  // won, 3 stars, 22 dots, 54 1 1 0 42 %
    {"Stage_Normal_281", 0xe8bc3ef03858b95aull},  // won, 3 stars, 33 dots, 64 0 0 36 0 %
    {"Stage_Normal_282", 0x3dfb9318ac082805ull},  // won, 3 stars, 29 dots, 43 12 33 0 12 %
    {"Stage_Normal_283", 0x832ef6c242f77acfull},  // won, 3 stars, 29 dots, 54 5 25 21 0 %
    {"Stage_Normal_284", 0x296e40a326f02c63ull},  // won, 3 stars, 18 dots, 49 12 18 14 1 %
    {"Stage_Normal_285", 0xd68e25dee9eee60aull},  // won, 3 stars, 31 dots, 59 19 0 11 11 %
    {"Stage_Normal_286", 0xea0af379751a962dull},  // won, 3 stars, 38 dots, 57 0 0 30 13 %
    {"Stage_Normal_287", 0xa4d54669bb42f126ull},  // won, 3 stars, 43 dots, 63 0 37 0 0 %
    {"Stage_Normal_288", 0xc5c047357d6db89cull},  // won, 3 stars, 28 dots, 49 20 24 7 0 %
    {"Stage_Normal_289", 0x99fb9303fd8665ffull},  // won, 3 stars, 30 dots, 49 19 35 4 0 %
    {"Stage_Normal_29", 0x4b5f309b6d1d4e94ull},  // won, 3 stars, 14 dots, 68 0 32 %
    {"Stage_Normal_290", 0x676048d23f414b02ull},  // won, 3 stars, 24 dots, 43 37 9 6 0 %
    {"Stage_Normal_291", 0x37a2c4b79a3c145aull},  // won, 3 stars, 31 dots, 51 12 24 6 7 %
    {"Stage_Normal_292", 0x647628cd13592fd1ull},  // won, 3 stars, 14 dots, 48 12 9 21 1 %
    {"Stage_Normal_293", 0xa2652225d238b138ull},  // won, 3 stars, 33 dots, 53 16 21 0 10 %
    {"Stage_Normal_294", 0x6db767a56a10706aull},  // won, 3 stars, 26 dots, 55 26 1 12 3 %
    {"Stage_Normal_295", 0xa52d98edb36abadfull},  // won, 3 stars, 40 dots, 52 0 35 0 13 %
    {"Stage_Normal_296", 0x846b6aadf48dc821ull},  // won, 3 stars, 23 dots, 61 0 3 31 5 %
    {"Stage_Normal_297", 0x76289574e1af4d9dull},  // won, 3 stars, 29 dots, 52 0 6 36 6 %
    {"Stage_Normal_298", 0x381fb1d868cd0b1aull},  // won, 3 stars, 19 dots, 72 0 27 0 0 %
    {"Stage_Normal_299", 0xdc294ce98fd38139ull},  // won, 3 stars, 31 dots, 42 0 19 9 32 %
    {"Stage_Normal_30", 0x45f4c579734ff841ull},  // won, 3 stars, 16 dots, 68 32 %
    {"Stage_Normal_300", 0xc4483d87ee701d79ull},  // won, 3 stars, 17 dots, 48 23 1 23 1 %
    {"Stage_Normal_31", 0xd32604b4337726a1ull},  // won, 3 stars, 9 dots, 67 1 %
    {"Stage_Normal_32", 0x4a3ec871b441a070ull},  // won, 3 stars, 13 dots, 51 34 15 %
    {"Stage_Normal_33", 0x1aa4da25cff7613dull},  // won, 3 stars, 5 dots, 52 48 0 %
    {"Stage_Normal_34", 0x0237ff9b8f2b4fe0ull},  // won, 3 stars, 16 dots, 77 23 0 %
    {"Stage_Normal_35", 0x950b3f8966709c6bull},  // won, 3 stars, 6 dots, 22 0 9 %
    {"Stage_Normal_36", 0x3e96389b0325bc8aull},  // won, 3 stars, 10 dots, 64 36 0 %
    {"Stage_Normal_37", 0xbc61fac9b3b145a5ull},  // won, 3 stars, 22 dots, 61 20 19 %
    {"Stage_Normal_38", 0xa16018e38cfdf6bcull},  // won, 3 stars, 16 dots, 52 0 48 %
    {"Stage_Normal_39", 0xc941d9ea0271aa5cull},  // won, 3 stars, 8 dots, 76 24 0 %
    {"Stage_Normal_40", 0x11697431e1126582ull},  // won, 3 stars, 6 dots, 56 44 0 0 %
    {"Stage_Normal_41", 0xfee4fb712c81c3b0ull},  // won, 3 stars, 13 dots, 70 11 2 13 %
    {"Stage_Normal_42", 0xd4561be695a3c6ceull},  // won, 3 stars, 16 dots, 67 1 18 9 %
    {"Stage_Normal_43", 0x00752a6263df2c31ull},  // won, 3 stars, 18 dots, 60 20 20 %
    {"Stage_Normal_44", 0x3b2bedbd39718471ull},  // won, 3 stars, 13 dots, 75 0 25 %
    {"Stage_Normal_45", 0x0454b29ea1e3fe3aull},  // won, 3 stars, 12 dots, 90 10 %
    {"Stage_Normal_46", 0xae3cb46c569594a1ull},  // won, 3 stars, 13 dots, 78 0 22 0 %
    {"Stage_Normal_47", 0x14d584a8759aca97ull},  // won, 3 stars, 20 dots, 83 17 %
    {"Stage_Normal_48", 0x7c6a9c4a374f2cceull},  // won, 3 stars, 11 dots, 69 31 0 0 %
    {"Stage_Normal_49", 0x0606e716b87e8e5dull},  // won, 3 stars, 20 dots, 46 12 11 31 %
    {"Stage_Normal_50", 0x47fc9843b2160159ull},  // won, 3 stars, 22 dots, 63 20 2 15 %
    {"Stage_Normal_51", 0x53f2d17d77904204ull},  // won, 3 stars, 29 dots, 48 24 28 0 %
    {"Stage_Normal_52", 0x77be9f5a3a0c846full},  // won, 3 stars, 12 dots, 94 0 6 %
    {"Stage_Normal_53", 0x7b95948b52257be8ull},  // won, 3 stars, 19 dots, 83 0 17 %
    {"Stage_Normal_54", 0x383788d586ded42dull},  // won, 3 stars, 6 dots, 65 1 33 0 %
    {"Stage_Normal_55", 0xe3111f682ff4b32cull},  // won, 3 stars, 27 dots, 50 15 15 20 %
    {"Stage_Normal_56", 0xcb929396bc4eba05ull},  // won, 3 stars, 5 dots, 67 0 33 %
    {"Stage_Normal_57", 0x6a7b497bb904f12eull},  // won, 3 stars, 28 dots, 86 0 8 6 %
    {"Stage_Normal_58", 0xa0c283cd12538d12ull},  // won, 3 stars, 20 dots, 46 32 22 0 %
    {"Stage_Normal_59", 0x9e68d375509aa1dbull},  // won, 3 stars, 24 dots, 65 0 35 %
    {"Stage_Normal_60", 0x175fa6427952c27full},  // won, 3 stars, 10 dots, 61 16 2 %
    {"Stage_Normal_61", 0x0fa9a2780b91c833ull},  // won, 3 stars, 13 dots, 68 31 1 %
    {"Stage_Normal_62", 0x0c43d1cd7cbb48deull},  // won, 3 stars, 24 dots, 87 0 1 12 %
    {"Stage_Normal_63", 0xa116b9256e9417f1ull},  // won, 3 stars, 8 dots, 85 15 0 %
    {"Stage_Normal_64", 0xf2f869c2b0186f7eull},  // won, 3 stars, 19 dots, 86 0 14 %
    {"Stage_Normal_65", 0x42d003b3a0413a9dull},  // won, 3 stars, 17 dots, 77 18 0 5 %
    {"Stage_Normal_66", 0x6c484d4924526d62ull},  // won, 3 stars, 16 dots, 81 3 8 8 %
    {"Stage_Normal_67", 0xb72844c94aa6814full},  // won, 3 stars, 12 dots, 52 13 16 19 %
    {"Stage_Normal_68", 0x51d867e243886863ull},  // won, 3 stars, 16 dots, 56 44 0 %
    {"Stage_Normal_69", 0x4cf34e43c8fb92c2ull},  // won, 3 stars, 10 dots, 55 0 0 45 %
    {"Stage_Normal_70", 0x54e4e32b6ff4fa80ull},  // won, 3 stars, 14 dots, 73 27 0 %
    {"Stage_Normal_71", 0xdc2f05ab9583eb2cull},  // won, 3 stars, 24 dots, 72 27 1 0 %
    {"Stage_Normal_72", 0x62ad03acc6cc3a38ull},  // won, 3 stars, 29 dots, 43 19 27 11 %
    {"Stage_Normal_73", 0x66191720ccdca672ull},  // won, 3 stars, 14 dots, 66 0 34 %
    {"Stage_Normal_74", 0x54c5e4570f78cb0cull},  // won, 3 stars, 18 dots, 47 25 0 28 %
    {"Stage_Normal_75", 0xdedfebe9f99a8038ull},  // won, 3 stars, 13 dots, 56 10 6 28 %
    {"Stage_Normal_76", 0x99a244013905848cull},  // won, 3 stars, 26 dots, 36 22 20 22 %
    {"Stage_Normal_77", 0xc66a34892bb793f5ull},  // won, 3 stars, 16 dots, 57 23 1 19 %
    {"Stage_Normal_78", 0xbf82f9bfa7402abaull},  // won, 3 stars, 16 dots, 68 10 9 13 %
    {"Stage_Normal_79", 0xfc21c03410dda2eeull},  // won, 3 stars, 14 dots, 80 2 18 0 %
    {"Stage_Normal_80", 0xa18870a8d8334666ull},  // won, 3 stars, 24 dots, 49 10 20 21 %
    {"Stage_Normal_81", 0xa305f5630cc00b1full},  // won, 3 stars, 20 dots, 67 33 0 0 %
    {"Stage_Normal_82", 0xb8fc85afc79d0a3dull},  // won, 3 stars, 6 dots, 54 23 23 0 %
    {"Stage_Normal_83", 0xfdb312170de94c51ull},  // won, 3 stars, 14 dots, 73 0 0 27 %
    {"Stage_Normal_84", 0xdeea41bd2f23ac9eull},  // won, 3 stars, 27 dots, 53 13 4 30 %
    {"Stage_Normal_85", 0xc6caf0ce11726c6bull},  // won, 3 stars, 16 dots, 47 12 23 18 %
    {"Stage_Normal_86", 0x786c44c1e0587957ull},  // won, 3 stars, 17 dots, 74 0 26 %
    {"Stage_Normal_87", 0xfa321023b6f524c6ull},  // won, 3 stars, 15 dots, 89 11 0 %
    {"Stage_Normal_88", 0x032200d433b05974ull},  // won, 3 stars, 8 dots, 53 15 0 32 %
    {"Stage_Normal_89", 0xbad901c1c8bff0e1ull},  // won, 3 stars, 27 dots, 44 18 38 0 %
    {"Stage_Normal_90", 0xbc5844cb60d53147ull},  // won, 3 stars, 12 dots, 59 5 1 35 %
    {"Stage_Normal_91", 0xa4d14465ebcb34e5ull},  // won, 3 stars, 18 dots, 87 1 11 %
    {"Stage_Normal_92", 0xb17e03b2c99d5540ull},  // won, 3 stars, 25 dots, 57 24 19 %
    {"Stage_Normal_93", 0xdc28d37fb21d8fd0ull},  // won, 3 stars, 14 dots, 62 38 0 %
    {"Stage_Normal_94", 0x7f7950f2fbac6889ull},  // won, 3 stars, 19 dots, 50 34 0 16 %
    {"Stage_Normal_95", 0xec9cb7ff1300048aull},  // won, 3 stars, 13 dots, 72 28 0 %
    {"Stage_Normal_96", 0x37f3d91e181e4786ull},  // won, 3 stars, 14 dots, 36 23 14 27 %
    {"Stage_Normal_97", 0x5694ac3a50d56eedull},  // won, 3 stars, 25 dots, 63 1 18 23 %
    {"Stage_Normal_98", 0xcf62e1e96628fa9dull},  // won, 3 stars, 13 dots, 50 30 20 0 %
    {"Stage_Normal_99", 0x820bb67427427682ull},  // won, 3 stars, 10 dots, 72 0 11 17 %
    // outcome hash table: end
};

// FNV-1a 64 over the bytes fed in; integers go in as four bytes, least
// significant first, whatever the machine's byte order.
class Fnv1a64 {
public:
    void Byte(uint8_t byte) {
        hash_ ^= byte;
        hash_ *= 0x100000001b3ull;
    }
    void Int(int32_t value) {
        const auto bits = static_cast<uint32_t>(value);
        for (int shift = 0; shift < 32; shift += 8) Byte(static_cast<uint8_t>(bits >> shift));
    }
    void Text(std::string_view text) {
        for (char c : text) Byte(static_cast<uint8_t>(c));
    }
    uint64_t value() const { return hash_; }

private:
    uint64_t hash_ = 0xcbf29ce484222325ull;
};

struct PointOwner {
    bool bSelected = false;
    eActor actor = eActor::None;
};

struct StageOutcome {
    HeadlessReport report;
    std::vector<PointOwner> points;  // the map's line points in list order, at the result
};

int32_t ActorCode(const std::string& name) {
    const std::optional<eActor> actor = ActorFromName(name);
    return actor ? static_cast<int32_t>(*actor) : -1;
}

uint64_t OutcomeHash(const StageOutcome& outcome) {
    const HeadlessReport& report = outcome.report;
    Fnv1a64 hash;
    hash.Byte(report.win ? 1 : 0);
    hash.Int(report.stars);
    hash.Int(report.dots);
    hash.Int(static_cast<int32_t>(report.percent.size()));
    for (const HeadlessReport::Share& share : report.percent) {
        hash.Int(ActorCode(share.actor));
        hash.Int(share.value);
    }
    hash.Int(static_cast<int32_t>(outcome.points.size()));
    for (const PointOwner& point : outcome.points) {
        hash.Byte(point.bSelected ? 1 : 0);
        hash.Int(static_cast<int32_t>(point.actor));
    }
    return hash.value();
}

std::string Hex(uint64_t value) {
    char text[19];
    std::snprintf(text, sizeof text, "0x%016llx", static_cast<unsigned long long>(value));
    return text;
}

// The result in a few words, beside each row of the table.
std::string Summary(const HeadlessReport& report) {
    std::ostringstream out;
    out << (report.win ? "won" : "lost") << ", " << report.stars << " stars, " << report.dots << " dots,";
    for (const HeadlessReport::Share& share : report.percent) out << " " << share.value;
    out << " %";
    return out.str();
}

// What went into the hash, for a person reading a failure.
std::string Describe(const StageOutcome& outcome) {
    const HeadlessReport& report = outcome.report;
    std::ostringstream out;
    out << (report.win ? "won" : "lost") << ", " << report.stars << " stars, " << report.dots << " dots;";
    for (const HeadlessReport::Share& share : report.percent) out << " " << share.actor << " " << share.value << " %";
    std::map<std::string, int> owned;
    for (const PointOwner& point : outcome.points)
        if (point.bSelected) ++owned[std::string(ActorName(point.actor))];
    out << "; of " << outcome.points.size() << " line points:";
    for (const auto& [actor, count] : owned) out << " " << actor << " " << count;
    return out.str();
}

std::vector<std::string> ShippedStageNames() {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(testing::SourceRoot() / "data" / "stages", ec))
        if (entry.path().extension() == ".stage") names.push_back(entry.path().stem().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Plays the solution and takes the line points in the frame the result is shown.
StageOutcome PlaySolution(const std::string& stage) {
    StageOutcome outcome;
    HeadlessOptions run = testing::SolutionRun(stage, testing::BuiltDataDir());
    run.timeLimit = 120.0f;
    run.afterFrame = [&outcome](float) {
        const GameManager* manager = GameManager::Instance();
        if (!manager || !manager->LastResult.bShown) return false;
        if (const GameMap* map = GameMap::Instance())
            for (const LinePoint& point : map->LinePointList) outcome.points.push_back({point.bSelected, point.eActor});
        return true;
    };
    outcome.report = RunHeadless(run);
    return outcome;
}

bool PrintRequested() {
    const char* value = std::getenv("LINECLAIM_PRINT_OUTCOME_HASHES");
    return value && std::string_view(value) == "1";
}

// The stages are dealt to shards that CTest runs side by side; printing the
// table plays every stage in the first shard.
constexpr int kShards = 8;

class OutcomeHashTest : public testing::EngineTest, public ::testing::WithParamInterface<int> {};

TEST_P(OutcomeHashTest, EveryShippedStageEndsInItsRecordedOutcome) {
    const std::vector<std::string> stages = ShippedStageNames();
    ASSERT_FALSE(stages.empty());
    const bool print = PrintRequested();
    if (print && GetParam() != 0) GTEST_SKIP() << "the first shard prints the whole table";
    const size_t first = print ? 0 : static_cast<size_t>(GetParam());
    const size_t step = print ? 1 : static_cast<size_t>(kShards);
    std::ostringstream table;
    for (size_t i = first; i < stages.size(); i += step) {
        const std::string& stage = stages[i];
        const StageOutcome outcome = PlaySolution(stage);
        ASSERT_EQ(outcome.report.status, HeadlessReport::Status::Finished) << stage << ": " << outcome.report.error;
        ASSERT_FALSE(outcome.points.empty()) << stage << ": no line points at the result";
        const uint64_t actual = OutcomeHash(outcome);
        table << "    {\"" << stage << "\", " << Hex(actual) << "ull},  // " << Summary(outcome.report) << "\n";
        if (print) continue;
        const auto expected = kExpectedOutcomeHash.find(stage);
        if (expected == kExpectedOutcomeHash.end()) {
            ADD_FAILURE() << stage << ": no recorded outcome hash; actual " << Hex(actual) << " (" << Describe(outcome)
                          << ")";
            continue;
        }
        if (actual != expected->second)
            ADD_FAILURE() << stage << ": outcome hash " << Hex(actual) << ", recorded " << Hex(expected->second)
                          << "\n  " << Describe(outcome)
                          << "\n  if the change is meant, regenerate the table (docs/determinism.md)";
    }
    if (print) {
        std::printf("    // outcome hash table: begin\n%s    // outcome hash table: end\n", table.str().c_str());
        GTEST_SKIP() << "printed the outcome hash table; nothing compared";
    }
}

INSTANTIATE_TEST_SUITE_P(, OutcomeHashTest, ::testing::Range(0, kShards));

TEST(OutcomeHashTableTest, RecordsEveryShippedStageAndNoOther) {
    const std::vector<std::string> stages = ShippedStageNames();
    for (const std::string& stage : stages)
        EXPECT_TRUE(kExpectedOutcomeHash.count(stage)) << stage << " ships without a recorded outcome hash";
    for (const auto& [stage, hash] : kExpectedOutcomeHash)
        EXPECT_TRUE(std::binary_search(stages.begin(), stages.end(), stage))
            << stage << " has a recorded outcome hash but no longer ships";
}

TEST(OutcomeHashFunctionTest, IsFnv1a64) {
    // The published FNV-1a 64 test vectors.
    const std::vector<std::pair<std::string_view, uint64_t>> cases = {
        {"", 0xcbf29ce484222325ull},
        {"a", 0xaf63dc4c8601ec8cull},
        {"foobar", 0x85944171f73967e8ull},
    };
    for (const auto& [text, expected] : cases) {
        Fnv1a64 hash;
        hash.Text(text);
        EXPECT_EQ(hash.value(), expected) << "'" << text << "'";
    }
}

TEST(OutcomeHashFunctionTest, EveryPartOfTheOutcomeChangesTheHash) {
    StageOutcome base;
    base.report.win = true;
    base.report.stars = 2;
    base.report.dots = 5;
    base.report.percent = {{"MyActor_SkyBlue01", 60}, {"Enemy_Red_01", 30}};
    base.points = {{true, eActor::MyActor_SkyBlue01}, {true, eActor::Enemy_Red_01}, {false, eActor::None}};
    struct Case {
        const char* name;
        void (*change)(StageOutcome&);
    };
    const std::vector<Case> cases = {
        {"Lost", [](StageOutcome& o) { o.report.win = false; }},
        {"Stars", [](StageOutcome& o) { o.report.stars = 3; }},
        {"Dots", [](StageOutcome& o) { o.report.dots = 6; }},
        {"Percentage", [](StageOutcome& o) { o.report.percent[1].value = 31; }},
        {"ShareColour", [](StageOutcome& o) { o.report.percent[1].actor = "Enemy_Cyan_01"; }},
        {"PointOwner", [](StageOutcome& o) { o.points[1].actor = eActor::MyActor_SkyBlue01; }},
        {"PointClaimed", [](StageOutcome& o) { o.points[2].bSelected = true; }},
        {"PointOrder", [](StageOutcome& o) { std::swap(o.points[0], o.points[1]); }},
        {"PointAdded", [](StageOutcome& o) { o.points.push_back({false, eActor::None}); }},
    };
    const uint64_t baseHash = OutcomeHash(base);
    for (const Case& c : cases) {
        StageOutcome changed = base;
        c.change(changed);
        EXPECT_NE(OutcomeHash(changed), baseHash) << c.name;
    }
}

}  // namespace
}  // namespace lc
