// How the campaign's hand-made levels are shared out among its stage templates, twenty to a stage.
{
  levelsPerStage: 20,
  stageOf(level):: std.floor((level - 1) / self.levelsPerStage) + 1,
  levelName(level):: 'enterGame_puppet_level_' + level,
}
