#pragma once

#include <string>

#include "ui/Types.h"

// Resource ids: dialog templates, strings, the icon, the system-menu command and the
// control ids of the windows.

constexpr int IDD_ABOUTBOX = 100;
constexpr int IDS_ABOUTBOX = 101;
constexpr int IDD_MORVANE_DIALOG = 102;
constexpr int IDR_MAINFRAME = 128;  // the application icon
constexpr int IDD_SIMULATION = 130;
constexpr int IDD_README = 131;
constexpr int IDD_WEAPON_PICKER = 132;
constexpr int IDD_STATISTICS = 133;
constexpr int IDD_WHAT_IF = 134;

constexpr UINT IDM_ABOUTBOX = 0x0010;

// Main form.
constexpr int IDC_CLASS = 1001;
constexpr int IDC_STAT_LABEL = 1002;
constexpr int IDC_TOTAL_STAT = 1003;
constexpr int IDC_MANA_ITEMS = 1007;
constexpr int IDC_LEVEL_MINUS2 = 1010;
constexpr int IDC_LEVEL_MINUS1 = 1011;
constexpr int IDC_LEVEL_CURRENT = 1012;
constexpr int IDC_LEVEL_PLUS1 = 1013;
constexpr int IDC_LEVEL_PLUS2 = 1014;
constexpr int IDC_MANA_MINUS2 = 1015;
constexpr int IDC_MANA_MINUS1 = 1016;
constexpr int IDC_MANA_CURRENT = 1017;
constexpr int IDC_MANA_PLUS1 = 1019;
constexpr int IDC_MANA_PLUS2 = 1020;
constexpr int IDC_CALCULATE_MANA = 1021;
constexpr int IDC_CALCULATE_COMPARE = 1022;
constexpr int IDC_RIGHT_DAMAGE = 1023;
constexpr int IDC_RIGHT_DELAY = 1024;
constexpr int IDC_LEFT_DAMAGE = 1025;
constexpr int IDC_LEFT_DELAY = 1026;
constexpr int IDC_DAMAGE1 = 1027;
constexpr int IDC_DELAY1 = 1028;
constexpr int IDC_SIMULATE = 1030;
constexpr int IDC_DAMAGE2 = 1031;
constexpr int IDC_DELAY2 = 1032;
constexpr int IDC_RATIO1 = 1035;
constexpr int IDC_RATIO2 = 1036;
constexpr int IDC_VERDICT = 1037;
constexpr int IDC_ABOUT = 1038;
constexpr int IDC_README = 1039;
constexpr int IDC_DOUBLE_ATTACK = 1040;
constexpr int IDC_DOUBLE_ATTACK_SKILL = 1041;
constexpr int IDC_DUAL_WIELD = 1042;
constexpr int IDC_DUAL_WIELD_SKILL = 1043;
constexpr int IDC_CAP5 = 1048;
constexpr int IDC_CAP4 = 1049;
constexpr int IDC_CHANCE_TO_HIT = 1050;
constexpr int IDC_LEVEL_SPIN = 1051;
constexpr int IDC_MINUTES = 1052;
constexpr int IDC_LEVEL = 1053;
constexpr int IDC_SECONDS = 1054;
constexpr int IDC_DOUBLE_ATTACK_CAP = 1063;
constexpr int IDC_DUAL_WIELD_CAP = 1064;
constexpr int IDC_PICK_RIGHT = 1065;
constexpr int IDC_PICK_LEFT = 1066;
constexpr int IDC_DAMAGE_MULTIPLIER = 1067;
constexpr int IDC_PICK_WEAPON1 = 1068;
constexpr int IDC_PICK_WEAPON2 = 1069;
constexpr int IDC_SHOW_TIME = 1070;
constexpr int IDC_EMAIL = 1072;

// A string resource by id; empty when there is none.
std::string LoadResourceString(int id);
// The author's address, a setting of the build.
const std::string& ContactAddress();
// The program's version, "2.1": the project's version in CMake, written there alone. The
// title, the About box and the Read Me name it.
const std::string& ProgramVersion();

// Simulation window.
constexpr int IDC_LOG = 1047;
constexpr int IDC_TOTAL_DAMAGE = 1058;
constexpr int IDC_PRIMARY_DAMAGE = 1059;
constexpr int IDC_NUMBER_OF_ATTACKS = 1060;
constexpr int IDC_PRIMARY_DA_DAMAGE = 1062;
constexpr int IDC_SECONDARY_DAMAGE = 1063;
constexpr int IDC_SECONDARY_DA_DAMAGE = 1064;
constexpr int IDC_STATISTICS = 1079;
// The log's context menu.
constexpr UINT ID_LOG_COPY = 32771;
constexpr UINT ID_LOG_SAVE_AS = 32772;
// The ranking's context menu.
constexpr UINT ID_RANKING_USE = 32773;  // named for the hands the row's weapons go to
// The weapon picker list's context menu.
constexpr UINT ID_PICKER_USE = 32774;

// Weapon picker.
constexpr int IDC_WEAPON_LIST = 1064;
constexpr int IDC_JUMP_1H_SLASH = 1071;
constexpr int IDC_JUMP_2H_SLASH = 1072;
constexpr int IDC_JUMP_PIERCING = 1073;
constexpr int IDC_JUMP_1H_BLUNT = 1074;
constexpr int IDC_JUMP_2H_BLUNT = 1075;
constexpr int IDC_JUMP_BOWS = 1076;

// Fight Statistics window.
constexpr int IDC_FIGHTS = 1080;
constexpr int IDC_RUN = 1081;
constexpr int IDC_PROGRESS = 1082;
constexpr int IDC_STATISTICS_STATUS = 1083;
constexpr int IDC_MEAN = 1084;
constexpr int IDC_INTERVAL = 1085;
constexpr int IDC_DEVIATION = 1086;
constexpr int IDC_SMALLEST = 1087;
constexpr int IDC_MEDIAN = 1088;
constexpr int IDC_LARGEST = 1089;
constexpr int IDC_DAMAGE_PER_SECOND = 1090;
constexpr int IDC_HISTOGRAM = 1091;
constexpr int IDC_RANK_WEAPONS = 1092;
constexpr int IDC_RANKING = 1093;
constexpr int IDC_CANCEL_WORK = 1094;
constexpr int IDC_RANK_HANDS = 1095;            // which hands "Rank Weapons" ranks
constexpr int IDC_WHAT_IF = 1096;               // opens the What If window
constexpr int IDC_RANKING_WEAPONS_HEAD = 1104;  // the head of the weapons column

// What If window.
constexpr int IDC_VARY = 1097;
constexpr int IDC_FIGHTS_PER_POINT = 1098;
constexpr int IDC_DRAW = 1099;
constexpr int IDC_CANCEL_SWEEP = 1100;
constexpr int IDC_SWEEP_PROGRESS = 1101;
constexpr int IDC_SWEEP_CHART = 1102;
constexpr int IDC_SWEEP_READOUT = 1103;
constexpr int IDC_SWEEP_STATUS = 1105;

// Read Me window.
constexpr int IDC_README_LIST = 1062;
