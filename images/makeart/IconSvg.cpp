#include "Artwork.h"

namespace makeart {

// The window icon of appIcon() written out as SVG, shape for shape in the same 64 x 64 units, for the
// desktop's scalable icon. A change to one drawing belongs in the other.
QByteArray appIconSvg()
{
    return QByteArrayLiteral(R"svg(<?xml version="1.0" encoding="UTF-8"?>
<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64" viewBox="0 0 64 64">
  <defs>
    <linearGradient id="tile" gradientUnits="userSpaceOnUse" x1="0" y1="0" x2="0" y2="64">
      <stop offset="0" stop-color="#3484cc"/>
      <stop offset="1" stop-color="#1c549c"/>
    </linearGradient>
    <linearGradient id="sky" gradientUnits="userSpaceOnUse" x1="0" y1="0" x2="0" y2="100">
      <stop offset="0" stop-color="#78bef0"/>
      <stop offset="1" stop-color="#cdebfc"/>
    </linearGradient>
    <clipPath id="photo">
      <rect x="17" y="22" width="30" height="17"/>
    </clipPath>
  </defs>
  <rect x="1" y="1" width="62" height="62" rx="12" ry="12" fill="url(#tile)"/>
  <path d="M14.5 8.5H42.5L52.5 18.5V58.5H14.5Z" fill="#000000" fill-opacity="0.235"/>
  <path d="M13 7H41L51 17V57H13Z" fill="#ffffff"/>
  <path d="M41 7V17H51Z" fill="#c8d6e6"/>
  <rect x="17" y="12" width="20" height="6" fill="#f08028"/>
  <g clip-path="url(#photo)">
    <g transform="translate(17 22) scale(0.3 0.17)">
      <rect x="0" y="0" width="100" height="100" fill="url(#sky)"/>
      <ellipse cx="74" cy="30" rx="11" ry="19.41" fill="#ffc832"/>
      <path d="M0 100V75L32 38L62 78V100Z" fill="#60a054"/>
      <path d="M25 100L62 52L100 86V100Z" fill="#3c8042"/>
    </g>
  </g>
  <g fill="#96a0af">
    <rect x="17" y="43" width="30" height="2"/>
    <rect x="17" y="46.5" width="30" height="2"/>
    <rect x="17" y="50" width="30" height="2"/>
    <rect x="17" y="53.5" width="18" height="2"/>
  </g>
</svg>
)svg");
}

} // namespace makeart
