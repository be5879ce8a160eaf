# Redraws the pictures of levels 16 to 20 into art/: `python3 art/set-d/draw/run.py` draws the shared
# ones (set-d) and every room; `run.py nolvaric` the shared ones and that room only.
import importlib
import sys

sys.dont_write_bytecode = True  # nothing but the pictures lands in the art folder
import setd  # noqa: E402
import svg  # noqa: E402

ROOMS = ["nolvaric", "orsendale", "pryvenholt", "quelbarrow", "rindevale"]
setd.build()
for room in sys.argv[1:] or ROOMS:
    importlib.import_module(room).build()
big = [(n, size) for n, size in svg.WRITTEN if size > 6000]
print(len(svg.WRITTEN), "pictures;", "over 6 KB:", big or "none")
