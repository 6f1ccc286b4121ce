"""A map tile server on the loopback: every request is remembered (path and User-Agent)
and answered with a small PNG."""

import threading
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer

from . import png


class TileServer:
    def __init__(self):
        self.requests = []
        self._lock = threading.Lock()
        tile = png.solid(256, 256, (0x50, 0x70, 0x58))
        server = self

        class Handler(BaseHTTPRequestHandler):
            def do_GET(self):  # noqa: N802 - the handler's own name
                with server._lock:
                    server.requests.append((self.path, self.headers.get("User-Agent", "")))
                self.send_response(200)
                self.send_header("Content-Type", "image/png")
                self.send_header("Content-Length", str(len(tile)))
                self.end_headers()
                self.wfile.write(tile)

            def log_message(self, *args):
                pass

        self._http = ThreadingHTTPServer(("127.0.0.1", 0), Handler)
        self.port = self._http.server_address[1]
        self._thread = threading.Thread(target=self._http.serve_forever, daemon=True)
        self._thread.start()

    @property
    def url_template(self):
        return "http://127.0.0.1:%d/{z}/{x}/{y}.png" % self.port

    def snapshot(self):
        with self._lock:
            return list(self.requests)

    def close(self):
        self._http.shutdown()
        self._http.server_close()
