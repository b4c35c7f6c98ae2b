/*
 * Lists the zipper's fields and its three touch handlers for the component macros, while the
 * behaviour itself, with the private flick_, is written inline in the header.
 */
#include "toys/laLaLian/Zipper.h"

namespace calm {

CALM_COMPONENT(Zipper) {
  FIELDS(range, colori, materiale, container, myAnimation, myAnimation2, pirulinoChiuso, pirulinoAperto, pirulino,
         catena, catenaSu, catenaGiu, fineCatena, pirulinoToccato, velocitaGravita, canInput, rotazioneLasciato,
         limiteGiu, isFineCerniera, nonCambiare, suono, altoparlante, altoparlante2, accumulatoreRumore, sogliaRumore,
         dentiFatti, vecchiaDirezione, scrittaPunti, cerniereTirate, distanzaDaPercorrere, velocitaInerzia);
  HANDLERS(ToccaPull, MuoviPull, LasciaPull);
}

}  // namespace calm
