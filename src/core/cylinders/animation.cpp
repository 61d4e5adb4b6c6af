// The two cylinder animations: state, ticks and frames.
