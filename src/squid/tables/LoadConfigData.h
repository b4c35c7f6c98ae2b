/*
 * Declares one row type for each table and the shared managers that hold the loaded rows. A row's
 * kName picks both the file and the elements in it, and its record list tells LocalConfigManager
 * which attributes to read into which members. Games reach the tables through LoadConfigData,
 * either after Init has read them all or through loaded(), which reads a table on first use.
 */
#pragma once

#include "squid/tables/ConfigManager.h"

// The staged games' tables. A row's members are named like its attributes in Config/<row type>.xml.
namespace calm {

/// A stage of red light. The two fractions are of the first green time.
struct Map_level1 {
  // Must match the file name and the element name exactly, including case; elements with another
  // name are passed over.
  static constexpr const char* kName = "Map_level1";
  // The zeros are starting values, not fallbacks: a row that lacks one of these attributes is left
  // out as a whole.
  int id = 0, level_distance = 0, level_obstacle = 0, level_time = 0, level_class = 0, level_turnhead_time = 0;
  float level_time_percent = 0, level_turnhead_time_percent_min = 0;
  int level_gold_min = 0, level_gold_max = 0;
  // Loading goes by this list, so a new member must be added here as well or it keeps its starting
  // value.
  CALM_RECORD(id, level_distance, level_obstacle, level_time, level_class, level_turnhead_time, level_time_percent,
              level_turnhead_time_percent_min, level_gold_min, level_gold_max);
};
using Map_level1Manager = ConfigManager<Map_level1>;

// The obstacle is kept as text, exactly as the attribute has it; loading does not check its form.
struct Map_level1_obstacle {
  static constexpr const char* kName = "Map_level1_obstacle";
  int id = 0;
  std::string level_obstacle;
  CALM_RECORD(id, level_obstacle);
};
using Map_level1_obstacleManager = ConfigManager<Map_level1_obstacle>;

/// A stage of the sugar cake.
struct Map_level2 {
  static constexpr const char* kName = "Map_level2";
  // The sugar cake game warns after level_warn seconds of unbroken carving, adds one second to
  // level_time for its clock, and draws the gold for a win between level_gold_min and
  // level_gold_max.
  int id = 0, level_warn = 0, level_time = 0, level_gold_min = 0, level_gold_max = 0;
  CALM_RECORD(id, level_warn, level_time, level_gold_min, level_gold_max);
};
using Map_level2Manager = ConfigManager<Map_level2>;

/// A stage of the tug of war.
struct Map_level3 {
  static constexpr const char* kName = "Map_level3";
  int id = 0;
  float level_speed = 0;
  // A fraction in one of these integers rejects the row, while level_speed and level_distance may
  // have one.
  int level_range = 0, level_frequency = 0, level_time = 0, level_gold_min = 0, level_gold_max = 0;
  float level_distance = 0;
  CALM_RECORD(id, level_speed, level_range, level_frequency, level_time, level_gold_min, level_gold_max,
              level_distance);
};
using Map_level3Manager = ConfigManager<Map_level3>;

/// A marble level of the older run.
struct Map_level4 {
  static constexpr const char* kName = "Map_level4";
  int id = 0, level_size = 0, level_distance = 0, level_number = 0, level_gold_min = 0, level_gold_max = 0;
  CALM_RECORD(id, level_size, level_distance, level_number, level_gold_min, level_gold_max);
};
using Map_level4Manager = ConfigManager<Map_level4>;

/// A stage of the glass bridge.
struct Map_level5 {
  static constexpr const char* kName = "Map_level5";
  int id = 0, level_glass = 0, level_time = 0, level_out_time = 0, level_gold_min = 0, level_gold_max = 0;
  CALM_RECORD(id, level_glass, level_time, level_out_time, level_gold_min, level_gold_max);
};
using Map_level5Manager = ConfigManager<Map_level5>;

/// A runner level of the older run.
struct Map_level6 {
  static constexpr const char* kName = "Map_level6";
  int id = 0;
  // The speeds are floats; the times, lives and counts must be whole numbers in the table.
  float level_mvspeed = 0;
  int level_time = 0, level_init_life = 0, level_gold_min = 0, level_gold_max = 0, level_health_want = 0,
      level_init_player = 0, level_init_boss = 0;
  float level_speed_boss_min = 0, level_speed_boss_max = 0;
  int level_health_boss = 0;
  CALM_RECORD(id, level_mvspeed, level_time, level_init_life, level_gold_min, level_gold_max, level_health_want,
              level_init_player, level_init_boss, level_speed_boss_min, level_speed_boss_max, level_health_boss);
};
using Map_level6Manager = ConfigManager<Map_level6>;

struct Map_level6_obstacle {
  static constexpr const char* kName = "Map_level6_obstacle";
  // Loading sets no range, so a negative health is accepted too.
  int id = 0, level_run_health = 0;
  CALM_RECORD(id, level_run_health);
};
using Map_level6_obstacleManager = ConfigManager<Map_level6_obstacle>;

struct Config_runlevel {
  static constexpr const char* kName = "Config_runlevel";
  int id = 0;
  std::string level_run_prop_1, level_run_prop_2, level_run_prop_3, level_run_prop_4, level_run_prop_5,
      level_run_prop_6;
  CALM_RECORD(id, level_run_prop_1, level_run_prop_2, level_run_prop_3, level_run_prop_4, level_run_prop_5,
              level_run_prop_6);
};
using Config_runlevelManager = ConfigManager<Config_runlevel>;

struct Config_Games {
  static constexpr const char* kName = "Config_Games";
  int id = 0;
  std::string gname, obj, icon;
  CALM_RECORD(id, gname, obj, icon);
};
using Config_GamesManager = ConfigManager<Config_Games>;

// Both texts must be present, but either may be empty, and spaces around them are kept.
struct Config_Words {
  static constexpr const char* kName = "Config_Words";
  int id = 0;
  std::string CN_Text, EN_Text;
  CALM_RECORD(id, CN_Text, EN_Text);
};
using Config_WordsManager = ConfigManager<Config_Words>;

// The class is text although the count beside it is a number, so loading accepts any class.
struct Config_skin {
  static constexpr const char* kName = "Config_skin";
  int id = 0;
  std::string skin_class, skin_icon_name, skin_mod_name;
  int skin_count = 0;
  CALM_RECORD(id, skin_class, skin_icon_name, skin_mod_name, skin_count);
};
using Config_skinManager = ConfigManager<Config_skin>;

namespace VQFramework {

/// One manager for each table, kept for the whole run.
struct LoadConfigData {
  // As static inline members these are one set for the whole program, so a table read by one game
  // is there for the next.
  static inline Config_WordsManager _Config_WordsManager;
  static inline Config_skinManager _Config_skinManager;
  static inline Map_level1Manager _Map_level1Manager;
  static inline Map_level2Manager _Map_level2Manager;
  static inline Map_level3Manager _Map_level3Manager;
  static inline Map_level4Manager _Map_level4Manager;
  static inline Map_level5Manager _Map_level5Manager;
  static inline Map_level6Manager _Map_level6Manager;
  static inline Map_level1_obstacleManager _Map_level1_obstacleManager;
  static inline Map_level6_obstacleManager _Map_level6_obstacleManager;
  static inline Config_runlevelManager _Config_runlevelManager;
  static inline Config_GamesManager _Config_GamesManager;

  // Run it before any game calls loaded(): LoadData replaces the list but adds to dict without
  // clearing it, so a second read would meet its own ids as repeats. The tables do not depend on
  // each other, and one that cannot be read is logged without stopping the rest.
  static void Init() {
    _Config_WordsManager.LoadData();
    _Config_skinManager.LoadData();
    _Map_level1Manager.LoadData();
    _Map_level2Manager.LoadData();
    _Map_level3Manager.LoadData();
    _Map_level4Manager.LoadData();
    _Map_level5Manager.LoadData();
    _Map_level6Manager.LoadData();
    _Map_level1_obstacleManager.LoadData();
    _Map_level6_obstacleManager.LoadData();
    _Config_runlevelManager.LoadData();
    _Config_GamesManager.LoadData();
  }
};

}  // namespace VQFramework
}  // namespace calm
