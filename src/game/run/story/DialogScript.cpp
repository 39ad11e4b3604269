/*
 * Holds each level's conversation as a constant table of rows and hands it out by level index. A
 * row puts a portrait on a side, takes one off or gives a text to a side, and the rows stand in
 * the order of the conversation. Every table keeps two rules: a side is emptied before another
 * portrait is shown on it, and a text names a side where a portrait stands. The tables end on a
 * text, with the last portraits still in place.
 */
#include "game/run/story/DialogScript.h"

#include <array>

namespace game {
namespace {

constexpr DialogSide L = DialogSide::Left;
constexpr DialogSide R = DialogSide::Right;

// Face rows have no typing time, so the last field is 0: show(3, L) becomes {Face, 3, Left, 0}.
constexpr DialogRow show(int portrait, DialogSide side) {
    return {DialogKind::Face, portrait, side, 0};
}

// Leaving is a face row without a side, so the portrait is named by number alone and the row does
// not tell which side it frees.
constexpr DialogRow hide(int portrait) {
    return show(portrait, DialogSide::None);
}

// The second field holds a text id here, where face rows hold a portrait, so the kind has to be
// checked before it is read. An id that recurs keeps its typing time: 1083 has 13707 in all four
// places.
constexpr DialogRow say(int text, DialogSide side, int typingTime) {
    return {DialogKind::Text, text, side, typingTime};
}

// clang-format off
constexpr DialogRow kLevel0[] = {
    show(3, L), show(5, R), say(1001, L, 2100), say(1002, R, 1052), hide(3), show(1, L), say(1003, L, 2025),
    say(1004, R, 4997), hide(1), show(3, L), say(1006, L, 1740), hide(3), show(4, L), say(1007, L, 2520),
    say(1008, R, 5544), say(1009, R, 9303), hide(4), show(2, L), say(1010, L, 900), hide(2), show(1, L),
    say(1011, L, 5180),
};
// Portrait 2 stays on the right while 1 gives way to 3 on the left; then both sides are cleared
// for 1 and 6.
constexpr DialogRow kLevel1[] = {
    show(1, L), show(2, R), say(1012, R, 1486), say(1013, L, 1913), say(1014, L, 2660), hide(1), show(3, L),
    say(1015, L, 2968), say(1016, R, 1657), hide(3), hide(2), show(1, L), show(6, R), say(1017, L, 1603),
    say(1018, L, 3080), say(1019, R, 582), say(1020, L, 1326), say(1021, R, 1061), say(1022, L, 1035),
};
// Portrait 2 changes sides, which takes two rows: it is hidden on the right, and shown again on
// the left once 7 has spoken.
constexpr DialogRow kLevel2[] = {
    show(1, L), show(2, R), say(1023, R, 2730), say(1024, L, 1190), say(1025, L, 2220), say(1026, R, 1574),
    say(1027, L, 1227), hide(1), hide(2), show(7, R), say(1028, R, 1706), show(2, L), say(1029, L, 2201), hide(2),
    show(4, L), say(1030, L, 1572), hide(4), show(1, L), say(1031, L, 1274),
};
constexpr DialogRow kLevel3[] = {
    show(9, L), show(6, R), say(1032, L, 830), say(1033, R, 1260), hide(9), show(3, L), say(1034, L, 612),
    say(1035, R, 1659), say(1036, L, 884), hide(3), show(9, L), say(1037, L, 1120), say(1038, R, 1346),
    say(1039, R, 3864), hide(9), show(3, L), say(1040, L, 2481), say(1041, R, 3386), say(1042, R, 6056), hide(3),
    show(4, L), say(1043, L, 1358), say(1044, R, 1798), hide(4), show(9, L), say(1045, L, 1717),
};
constexpr DialogRow kLevel4[] = {
    show(11, L), show(10, R), say(1046, R, 4637), hide(10), say(1047, L, 3513), show(12, R), say(1048, R, 849),
    hide(12), show(7, R), say(1049, R, 1200), say(1050, L, 1115), say(1051, L, 4180), hide(7), hide(11), show(2, L),
    show(6, R), say(1052, R, 2380), say(1053, R, 4275), say(1054, L, 1164), say(1055, R, 3256), hide(2), show(7, L),
    say(1056, L, 1314), hide(7), show(3, L), say(1057, L, 314), hide(3), show(7, L), say(1058, L, 4119),
    say(1059, R, 1540), hide(7), show(2, L), say(1060, L, 1303),
};
// Portrait 6 holds the right side throughout, and only the left one changes.
constexpr DialogRow kLevel5[] = {
    show(3, L), show(6, R), say(1061, L, 1955), say(1062, R, 623), hide(3), show(2, L), say(1063, L, 3312),
    say(1064, R, 2956), hide(2), show(9, L), say(1065, L, 2940), say(1066, R, 6469), say(1067, R, 11284),
    say(1068, R, 4637), hide(9), show(3, L), say(1069, L, 1319), say(1070, R, 11554), say(1071, R, 4545), hide(3),
    show(4, L), say(1072, L, 795), hide(4), show(3, L), say(1073, L, 1611), say(1074, R, 2629), say(1075, R, 6568),
    say(1076, R, 6927), say(1077, R, 3640),
};
// The ids do not run in order here: 1083 comes before 1081, and 1084 after 1082. The rows decide
// the order, so sorting them by id would break the talk.
constexpr DialogRow kLevel6[] = {
    show(1, L), show(4, R), say(1078, L, 1834), say(1079, R, 1610), hide(1), hide(4), show(3, L), show(13, R),
    say(1080, L, 3559), say(1083, R, 13707), hide(13), show(1, R), say(1081, R, 5246), say(1082, L, 3663),
    say(1084, R, 1085), hide(1), show(2, R), say(1085, R, 2800), say(1086, L, 3301),
};
// Portrait 13 speaks 1083 twice, first on the right and at the end on the left, so the side
// belongs to the row and not to the text.
constexpr DialogRow kLevel7[] = {
    show(3, L), say(1087, L, 1795), show(13, R), say(1083, R, 13707), say(1088, L, 4451), hide(13), show(14, R),
    say(1089, R, 958), say(1090, L, 3136), say(1091, R, 2257), say(1092, L, 1470), say(1093, R, 1509),
    say(1094, L, 2100), say(1095, R, 4500), hide(3), show(13, L), say(1083, L, 13707),
};
constexpr DialogRow kLevel8[] = {
    show(9, L), show(1, R), say(1096, L, 2883), say(1097, R, 2116), hide(1), show(3, R), say(1098, R, 2030), hide(9),
    show(4, L), say(1099, L, 1852), hide(4), show(9, L), say(1100, R, 5931), say(1101, L, 4185), say(1102, R, 5123),
    hide(9), hide(3), show(1, L), show(2, R), say(1103, R, 2940), say(1104, L, 1404), hide(1), show(4, L),
    say(1105, L, 4846), say(1106, R, 3920), hide(2), show(3, R), say(1107, R, 2310),
};
constexpr DialogRow kLevel9[] = {
    show(3, L), show(14, R), say(1108, R, 778), say(1109, L, 1120), hide(3), show(1, L), say(1110, L, 1242), hide(1),
    show(3, L), say(1112, L, 3084), say(1113, R, 8271), say(1114, L, 1631), say(1115, R, 4520), hide(14), hide(3),
    show(12, R), say(1116, R, 2219), hide(12), show(8, R), say(1117, R, 2830), show(2, L), say(1118, L, 2553),
};
// The whole cast changes twice: 3 and 14 leave for 11 and 7, and later 8 and 11 leave for 3 and 9.
constexpr DialogRow kLevel10[] = {
    show(3, L), show(14, R), say(1119, L, 2276), say(1120, R, 4948), say(1121, L, 2018), say(1122, R, 8118),
    say(1123, R, 1344), say(1124, L, 718), say(1125, R, 7546), say(1126, L, 2291), say(1127, R, 604), hide(3),
    hide(14), show(11, L), show(7, R), say(1128, R, 1545), say(1129, L, 1820), hide(7), show(8, R),
    say(1130, R, 2361), say(1131, L, 1400), hide(8), hide(11), show(3, L), show(9, R), say(1132, L, 1330),
    say(1133, R, 875),
};
// Text 1135 comes up twice, both times from portrait 3, so a change to its wording shows in both
// places.
constexpr DialogRow kLevel11[] = {
    show(14, R), show(13, L), say(1083, L, 13707), say(1134, R, 4060), hide(13), show(3, L), say(1135, L, 541),
    say(1136, R, 2590), say(1137, R, 6843), say(1135, L, 541), say(1138, R, 6570), say(1139, L, 980), hide(3),
    show(1, L), say(1140, L, 1098), hide(1), show(2, L), say(1141, L, 2735), say(1142, R, 8476),
};
constexpr DialogRow kLevel12[] = {
    show(3, L), show(5, R), say(1143, R, 6412), say(1144, L, 6197), say(1145, R, 1750), say(1146, L, 5276),
    say(1147, R, 1428), say(1148, L, 1820), hide(3), hide(5), show(11, L), show(7, R), say(1149, L, 5445),
    say(1150, R, 3920), say(1151, L, 7242),
};
constexpr DialogRow kLevel13[] = {
    show(1, L), show(2, R), say(1152, L, 3243), say(1153, R, 2144), say(1154, L, 467), say(1155, L, 2114),
    say(1156, R, 1134), hide(1), hide(2), show(3, L), show(4, R), say(1157, L, 1738), say(1158, R, 625),
    say(1159, L, 1567), say(1160, R, 1680), say(1161, L, 916),
};
constexpr DialogRow kLevel14[] = {
    show(4, L), show(1, R), say(1162, L, 3784), say(1163, R, 2831), hide(4), show(2, L), say(1164, L, 2639),
    say(1165, R, 6846), say(1166, L, 2199), hide(1), hide(2), show(15, R), say(1167, R, 988), show(3, L),
    say(1168, L, 735), say(1169, R, 2119), hide(3), show(1, L), say(1170, L, 1582), say(1171, R, 3679), hide(1),
    show(4, L), say(1172, L, 2832), say(1173, R, 6554),
};
constexpr DialogRow kLevel15[] = {
    show(3, L), show(15, R), say(1174, L, 2286), say(1175, R, 758), say(1176, L, 1095), say(1177, R, 4977), hide(3),
    show(1, L), say(1178, L, 1750), say(1179, R, 3080), hide(1), hide(15), show(7, R), say(1180, R, 1870), show(2, L),
    say(1181, L, 1120), hide(7), show(12, R), say(1182, R, 2028), hide(2), show(15, L), say(1183, L, 1190), hide(12),
    show(7, R), say(1184, R, 1828),
};
constexpr DialogRow kLevel16[] = {
    show(3, L), show(15, R), say(1185, R, 8108), say(1186, L, 1367), say(1187, R, 3991), say(1188, R, 6912), hide(3),
    show(1, L), say(1189, L, 3029), say(1190, R, 5649), say(1191, R, 3131),
};
constexpr DialogRow kLevel17[] = {
    show(7, L), show(8, R), say(1225, L, 1092), say(1226, R, 1117), hide(8), show(12, R), say(1127, R, 604), hide(12),
    hide(7), show(1, L), show(2, R), say(1224, R, 2195), say(1228, L, 1558), say(1229, R, 787), hide(2), show(8, R),
    say(1230, R, 928), hide(8), show(7, R), say(1231, R, 1295), say(1232, L, 899), say(1233, R, 1050), hide(7),
    show(2, R), say(1234, R, 1120), say(1235, L, 3360),
};
// Texts 1207 to 1223 are used here and 1192 to 1206 in the next table, so an id gives no hint of
// the level.
constexpr DialogRow kLevel18[] = {
    show(1, L), say(1207, L, 1920), show(16, R), say(1208, R, 716), hide(16), show(3, R), say(1209, R, 1572), hide(1),
    hide(3), show(2, L), show(17, R), say(1210, R, 777), say(1211, L, 1167), hide(17), hide(2), show(16, R),
    say(1212, R, 1148), hide(16), show(12, L), show(8, R), say(1213, L, 4116), say(1214, R, 2240), hide(12), hide(8),
    show(4, L), show(3, R), say(1215, L, 525), say(1216, R, 1475), hide(4), hide(3), show(7, L), show(8, R),
    say(1217, L, 581), say(1218, R, 1080), hide(7), show(12, L), say(1219, L, 1371), say(1220, R, 1515), hide(8),
    hide(12), show(2, L), show(4, R), say(1221, L, 804), say(1222, R, 1179), hide(2), show(1, L), say(1223, L, 1215),
};
constexpr DialogRow kLevel19[] = {
    show(17, L), show(11, R), say(1192, L, 1533), say(1193, R, 1313), hide(11), show(8, R), say(1194, R, 1857),
    hide(8), show(12, R), say(1195, R, 1514), say(1196, L, 266), hide(12), show(11, R), say(1197, R, 2702),
    say(1198, L, 1400), say(1199, R, 4760), say(1200, R, 4651), say(1201, L, 2450), say(1202, R, 2271), hide(17),
    show(3, L), say(1203, L, 1653), say(1204, R, 4256), say(1205, L, 849), say(1206, R, 1564),
};
// clang-format on

constexpr std::span<const DialogRow> kScripts[] = {
    kLevel0,  kLevel1,  kLevel2,  kLevel3,  kLevel4,  kLevel5,  kLevel6,  kLevel7,  kLevel8,  kLevel9,
    kLevel10, kLevel11, kLevel12, kLevel13, kLevel14, kLevel15, kLevel16, kLevel17, kLevel18, kLevel19,
};

// By portrait number less 1. The tables above use portraits up to 17, and there are 17 names, so a
// portrait 18 would need a name added at the end.
constexpr std::array kSpeakerNames = {"语桐",     "若棠", "小橙", "朵朵", "晶灵女王", "泰克", "索娜", "缇拉", "林川",
                                      "神秘声音", "寂弦", "芙拉", "竖笛", "神秘男子", "少女", "小舟", "卡奥"};

} // namespace

// The span points into constant tables that last as long as the program, so it may be kept.
std::span<const DialogRow> dialogScript(int levelIndex) {
    // A level without a script gives an empty span, so a caller can loop over the result without a
    // check.
    if (levelIndex < 0 || levelIndex >= std::ssize(kScripts)) return {};
    return kScripts[levelIndex];
}

const char* speakerName(int portrait) {
    // Portraits count from 1, so 1 reads entry 0. A portrait of 0 wraps round to a huge index, and
    // like 18 it makes at() throw std::out_of_range.
    return kSpeakerNames.at(portrait - 1);
}

} // namespace game
