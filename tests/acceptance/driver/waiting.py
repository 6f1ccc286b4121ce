"""Bounded waits: every step of a flow ends, in success or in a StepFailed."""

import time


class StepFailed(Exception):
    pass


def until(condition, seconds, what, interval=0.1):
    """The first truthy value of condition() within the time, else StepFailed naming what
    was awaited. Exceptions of condition() count as "not yet" (the tree changes under us)."""
    deadline = time.monotonic() + seconds
    last_error = None
    while True:
        try:
            value = condition()
            if value:
                return value
        except StepFailed:
            raise
        except Exception as error:  # noqa: BLE001 - a vanished accessible is "not yet"
            last_error = error
        if time.monotonic() > deadline:
            detail = " (last error: %s)" % last_error if last_error else ""
            raise StepFailed("waited %ss for %s%s" % (seconds, what, detail))
        time.sleep(interval)
