/*
 * Registers the balloon toy's fields and handlers by name, while its behaviour is written inline
 * in the header, so a new handler has to be listed here too.
 */
#include "toys/daQi/Balloons.h"

namespace calm {

CALM_COMPONENT(Balloons) {
  FIELDS(meshPompa, meshPalloncino, numPalloncino, velocitaPressionePompa, velocitaSalitaPompa, velocitaGonfio,
         velocitaSgonfio, sogliaTempoPompa, durataPompaggio, particelle, colori, suonoPompa, suonoEsplosione,
         scrittaPunti, pallonciniScoppiati, valorePompa, valorePalloncino, isPumping, pompaGiu, timerPompaGiu, colore,
         vecchioColore);
  HANDLERS(ToccaPompa, LasciaPompa, GonfiaPalloncino, StaccaPalloncino, Colora);
}

}  // namespace calm
