"""Redraws the pictures of levels 6 to 10 (Brassovel, Carrowen, Faldrune, Gorvanel, Hestrowe) and of set-b.

python3 art/set-b/draw/run.py     (ARTB_OUT=DIR draws into another art folder)
Colours are hex; gradients in percentages (SDL_image 2.6 reads plain fractions as pixels).
"""
import brassovel, carrowen, common, faldrune, furn, gorvanel, hestrowe, setb

for m in (setb, furn, brassovel, carrowen, faldrune, gorvanel, hestrowe):
    m.build()
common.report()
