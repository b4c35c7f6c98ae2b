{ models: [{ key: game.name, lock: if game.locked then '1' else '0' } for game in import 'shell/menu-games.libsonnet'] }
