// The target that carries a precompiled header has nothing of its own to compile.
