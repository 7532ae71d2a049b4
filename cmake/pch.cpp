// Host of the shared precompiled header (see qorv_pch in Qorvalynx.cmake); holds no code.
