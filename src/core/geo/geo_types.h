#pragma once

// Plain geographic values shared by the map geometry. Degrees throughout; longitudes may
// leave -180..180 when a route crossing the antimeridian has been unwrapped.

namespace velto::geo {

struct LatLng {
    double latitude = 0;
    double longitude = 0;
    friend bool operator==(const LatLng &, const LatLng &) = default;
};

// A latitude/longitude box; west <= east (no wrap-around box).
struct LatLngBounds {
    double south = 0;
    double west = 0;
    double north = 0;
    double east = 0;

    LatLng center() const { return {(north + south) / 2, (east + west) / 2}; }
    double latitudeSpan() const { return north - south; }
    double longitudeSpan() const { return east - west; }
    friend bool operator==(const LatLngBounds &, const LatLngBounds &) = default;
};

// Where the map looks: the centre and a zoom level (fractional; 0 shows the world in one
// 256-pixel tile).
struct Camera {
    LatLng center;
    double zoom = 0;
    friend bool operator==(const Camera &, const Camera &) = default;
};

} // namespace velto::geo
