#!/usr/bin/env bash
# Copies the Material icons the window uses from the npm package @material-design-icons/svg
# (Apache-2.0) into src/ui/icons/, with the package's licence. The result is committed, so
# building needs no network; run this only to change the set of icons.
set -euo pipefail
cd "$(dirname "$0")/.."

version="0.14.15"
icons=(error check_circle help visibility visibility_off refresh content_copy clear info
       settings download upload delete map arrow_back arrow_forward folder_open
       image_not_supported)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
(cd "$work" && npm pack --silent "@material-design-icons/svg@${version}" >/dev/null)
tar -xzf "$work"/material-design-icons-svg-*.tgz -C "$work"

dest=src/ui/icons
mkdir -p "$dest"
for name in "${icons[@]}"; do
  cp "$work/package/outlined/${name}.svg" "$dest/${name}.svg"
done
cp "$work/package/LICENSE" "$dest/LICENSE"
echo "Copied ${#icons[@]} icons (outlined, v${version}) into $dest"
