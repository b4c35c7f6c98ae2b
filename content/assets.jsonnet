{
  figureClips: (import 'figureClips.libsonnet').clips,
}
