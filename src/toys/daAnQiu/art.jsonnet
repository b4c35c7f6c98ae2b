local svg = import 'svg.libsonnet';

{
  // The ball, lit from the upper left, with its window of dark liquid facing the player.
  ball: svg.picture(760, 760, |||
    <radialGradient id="shell" cx=".36" cy=".3" r=".75"><stop stop-color="#5a5470"/><stop offset=".35" stop-color="#2c2838"/><stop offset=".85" stop-color="#15131c"/><stop offset="1" stop-color="#0c0b10"/></radialGradient>
    <radialGradient id="deep" cx=".5" cy=".45" r=".6"><stop stop-color="#2b3f8f"/><stop offset=".7" stop-color="#16205a"/><stop offset="1" stop-color="#0b1033"/></radialGradient>
    <circle cx="380" cy="380" r="376" fill="url(#shell)"/>
    <circle cx="380" cy="380" r="190" fill="#0b0a10"/>
    <circle cx="380" cy="380" r="178" fill="url(#deep)"/>
    <circle cx="380" cy="380" r="178" fill="none" stroke="#7381c9" stroke-width="3" opacity=".5"/>
    <path d="M240 300Q300 230 380 226" fill="none" stroke="#fff" stroke-width="10" stroke-linecap="round" opacity=".12"/>
  |||),
  // The answer die's face, on which the answer is written.
  face: svg.picture(300, 270, |||
    <linearGradient id="die" y2="1"><stop stop-color="#4f6ad8"/><stop offset="1" stop-color="#2c3f9e"/></linearGradient>
    <path d="M150 10L292 256H8Z" fill="url(#die)" stroke="#8ea2f0" stroke-width="5" stroke-linejoin="round" opacity=".92"/>
  |||),
  // Dark glass over the window while no answer shows.
  cover: svg.picture(360, 360, |||
    <radialGradient id="murk" cx=".5" cy=".5" r=".5"><stop stop-color="#151a3c"/><stop offset=".8" stop-color="#0d1028"/><stop offset="1" stop-color="#090b1c"/></radialGradient>
    <circle cx="180" cy="180" r="178" fill="url(#murk)"/>
    <circle cx="130" cy="150" r="4" fill="#8ea2f0" opacity=".5"/><circle cx="230" cy="210" r="3" fill="#8ea2f0" opacity=".4"/>
    <circle cx="200" cy="120" r="2.5" fill="#8ea2f0" opacity=".45"/><circle cx="150" cy="240" r="3" fill="#8ea2f0" opacity=".35"/>
  |||),
  // The shine on the glass, over everything.
  gloss: svg.picture(760, 760, |||
    <radialGradient id="shine" cx=".5" cy=".5" r=".5"><stop stop-color="#fff" stop-opacity=".55"/><stop offset="1" stop-color="#fff" stop-opacity="0"/></radialGradient>
    <ellipse cx="250" cy="190" rx="150" ry="90" transform="rotate(-35 250 190)" fill="url(#shine)"/>
    <ellipse cx="560" cy="600" rx="60" ry="26" transform="rotate(-40 560 600)" fill="#fff" opacity=".1"/>
  |||),
  // A soft light in the room behind the ball.
  glow: svg.picture(400, 400, |||
    <radialGradient id="halo" cx=".5" cy=".5" r=".5"><stop stop-color="#fff6e0" stop-opacity=".7"/><stop offset=".5" stop-color="#f2e6ff" stop-opacity=".3"/><stop offset="1" stop-color="#f2e6ff" stop-opacity="0"/></radialGradient>
    <circle cx="200" cy="200" r="200" fill="url(#halo)"/>
  |||, 'data-scale="0.5"'),
  // A turned wooden cup for the ball to sit in.
  stand: svg.picture(520, 200, |||
    <linearGradient id="turned" x2="1"><stop stop-color="#7a4a26"/><stop offset=".35" stop-color="#c98a52"/><stop offset=".6" stop-color="#a96a3a"/><stop offset="1" stop-color="#5e3619"/></linearGradient>
    <ellipse cx="260" cy="178" rx="250" ry="20" fill="url(#spot)"/>
    <path d="M60 20H460L400 170H120Z" fill="url(#turned)"/>
    <path d="M60 20H460L400 170H120Z" fill="#5e3619" filter="url(#grain)" opacity=".35"/>
    <rect x="50" y="8" width="420" height="24" rx="12" fill="#d9a16a"/>
    <rect x="100" y="160" width="320" height="22" rx="10" fill="#6b3f1f"/>
  |||),
}
