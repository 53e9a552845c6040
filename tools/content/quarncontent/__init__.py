"""Content pipeline of the built-in sound library."""
