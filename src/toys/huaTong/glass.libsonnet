// What lies in the kaleidoscope's chamber: every shape in every colour.
{
  shapes: ['gem', 'petal', 'bead', 'blossom', 'shard', 'ring', 'sprig', 'star'],
  colors: {
    ruby: { light: '#ffc2cf', mid: '#ff5c85', dark: '#b81e5a' },
    amber: { light: '#fff4c2', mid: '#ffc63d', dark: '#e5801a' },
    jade: { light: '#d2ffe9', mid: '#3fdcae', dark: '#0f8f82' },
    sapphire: { light: '#d4f1ff', mid: '#4db8ff', dark: '#2a62d6' },
    amethyst: { light: '#f1dcff', mid: '#b983ff', dark: '#6f3fd0' },
    coral: { light: '#ffe6d4', mid: '#ff9468', dark: '#dd4f45' },
    pearl: { light: '#ffffff', mid: '#fff0dc', dark: '#d9b3d0' },
  },
}
