import QtGraphicalEffects 1.15 as Effects

Effects.RecursiveBlur {}
