// Stokes flow past a sphere: streamlines, surface pressure, probe.
