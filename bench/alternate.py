"""Runs two measurements in strict alternation, so that every measured run follows a run of the
other one: a process that follows one of its own kind starts measurably faster."""


def alternate(first, second, pairs):
    """Calls first() and second() once each unmeasured (which also warms the file cache), then
    `pairs` times first() followed by second(); returns the pairs of their results."""
    first()
    second()
    return [(first(), second()) for _ in range(pairs)]
