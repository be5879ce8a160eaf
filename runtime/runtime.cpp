// The level runtime: the game clip, the views and the level clip kinds.
namespace esc {}
