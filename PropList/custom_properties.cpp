// Filled in by the property-model work.
