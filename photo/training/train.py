#!/usr/bin/python3
"""Trains the band segmentation network and exports it for OpenCV's dnn module.

    /usr/bin/python3 train.py PHOTOS ALIGNED OUT.onnx

PHOTOS is the photo set (dev/, labels.csv), ALIGNED the output of align_masks.py.
Only resistors outside held-out.txt and calibration.txt are learned from. Seeded, with a
fixed thread count, so that a rerun gives the same network within rounding.
"""
import csv, math, os, random, sys, time
import cv2
import numpy as np
import torch
import torch.nn as nn
import torch.nn.functional as F

HERE = os.path.dirname(os.path.abspath(__file__))
SEED = 47
THREADS = 8
EPOCHS = int(os.environ.get('EPOCHS', '40'))
CROP = 224
# the hull of the bands is made this long in the reader's second look
LEVEL_LENGTH = 150
# colours a band may be painted over with (not the metallic ones, whose shine is their own)
PAINTS = [1, 2, 3, 5, 6, 7, 8, 9, 11, 12]
CLASSES = 14  # 0 background, 1..12 the masks' colours, 13 the body between the bands
BODY = 13


def listed(name):
    with open(os.path.join(HERE, name)) as f:
        return {l.strip() for l in f if l.strip() and not l.startswith('#')}


def resistor_of(photo):
    return photo.rsplit('-', 1)[0]


def with_body(mask):
    """The convex hull of the bands is the painted body between them."""
    ys, xs = np.nonzero(mask)
    out = mask.copy()
    if len(xs) < 3:
        return out
    hull = cv2.convexHull(np.stack([xs, ys], 1).astype(np.int32))
    body = np.zeros_like(mask)
    cv2.fillConvexPoly(body, hull, 1)
    out[(body == 1) & (mask == 0)] = BODY
    return out


def load(photos, aligned):
    skip = listed('held-out.txt') | listed('calibration.txt')
    items, learned = [], set()
    for f in sorted(os.listdir(aligned)):
        if not f.endswith('.png'):
            continue
        name = f[:-4]
        if resistor_of(name) in skip:
            continue
        img = cv2.imread(os.path.join(photos, 'dev', name + '.jpg'), cv2.IMREAD_COLOR)
        mask = cv2.imread(os.path.join(aligned, f), cv2.IMREAD_GRAYSCALE)
        items.append((img, with_body(mask)))
        learned.add(resistor_of(name))
    # what the model learned from, for the benchmark to refuse
    with open(os.path.join(HERE, '..', 'model', 'trained-on.txt'), 'w') as f:
        f.write('# The resistors the network learned from (train.py) and those its ranking was\n'
                '# calibrated on (calibration.txt): the benchmark never counts them.\n')
        f.write(''.join(r + '\n' for r in sorted(learned | listed('calibration.txt'))))
    return items


def colour_means(items):
    """Each colour's mean in Lab over the bands of the photos learned from."""
    sums = np.zeros((CLASSES, 3))
    counts = np.zeros(CLASSES)
    for img, mask in items:
        lab = cv2.cvtColor(img, cv2.COLOR_BGR2LAB).reshape(-1, 3).astype(np.float64)
        flat = mask.ravel()
        for c in np.unique(flat):
            picked = lab[flat == c]
            sums[c] += picked.sum(0)
            counts[c] += len(picked)
    return sums / np.maximum(counts, 1)[:, None]


def repaint(rng, im, mk, means, weights):
    """Paints some bands over in another colour, keeping their light and texture, so that
    the rare colours (grey, white, blue) are seen on every body and background."""
    lab = None
    for c in np.unique(mk):
        if c not in PAINTS:
            continue
        count, parts = cv2.connectedComponents((mk == c).astype(np.uint8))
        for part in range(1, count):
            if rng.random() > 0.3:
                continue
            target = rng.choices(PAINTS, weights=weights)[0]
            if target == c:
                continue
            if lab is None:
                lab = cv2.cvtColor(im, cv2.COLOR_BGR2LAB).astype(np.float32)
            where = parts == part
            lab[where] += (means[target] - means[c]).astype(np.float32)
            mk[where] = target
    if lab is None:
        return im
    return cv2.cvtColor(np.clip(lab, 0, 255).astype(np.uint8), cv2.COLOR_LAB2BGR)


def augment(rng, img, mask, means, weights):
    h, w = mask.shape
    ys, xs = np.nonzero((mask > 0) & (mask < BODY))
    if len(xs) > 10 and rng.random() < 0.5:
        # as the second look sees it: the resistor level, its bands so long
        pts = np.stack([xs, ys], 1).astype(np.float64)
        centre = pts.mean(0)
        d = pts - centre
        u, _, vt = np.linalg.svd(d, full_matrices=False)
        axis = vt[0]
        t = d @ axis
        length = max(t.max() - t.min(), 8.0)
        s = LEVEL_LENGTH * rng.uniform(0.8, 1.25) / length
        angle = math.degrees(math.atan2(axis[1], axis[0])) + rng.uniform(-12, 12) + (180 if rng.random() < 0.5 else 0)
        cx, cy = centre
    else:
        # as the first look sees it: the whole photo made small, any way round
        s = rng.uniform(0.2, 0.55)
        angle = rng.uniform(-180, 180)
        cx, cy = (xs.mean(), ys.mean()) if len(xs) and rng.random() < 0.85 else (rng.uniform(0, w), rng.uniform(0, h))
    cx += rng.uniform(-0.3, 0.3) * CROP / s
    cy += rng.uniform(-0.3, 0.3) * CROP / s
    m = cv2.getRotationMatrix2D((cx, cy), angle, s)
    m[0, 2] += CROP / 2 - cx
    m[1, 2] += CROP / 2 - cy
    border = cv2.BORDER_REFLECT101
    im = cv2.warpAffine(img, m, (CROP, CROP), flags=cv2.INTER_AREA if s < 0.5 else cv2.INTER_LINEAR, borderMode=border)
    mk = cv2.warpAffine(mask, m, (CROP, CROP), flags=cv2.INTER_NEAREST, borderMode=cv2.BORDER_CONSTANT, borderValue=0)
    if rng.random() < 0.6:
        im = repaint(rng, im, mk, means, weights)
    if rng.random() < 0.5:
        im, mk = im[:, ::-1], mk[:, ::-1]
    im = im.astype(np.float32) / 255.0
    # light and camera: brightness, contrast, a white balance a little off, noise, blur
    gains = np.array([rng.uniform(0.9, 1.1) for _ in range(3)], np.float32)
    im = im * gains * rng.uniform(0.7, 1.3)
    im = (im - 0.5) * rng.uniform(0.8, 1.2) + 0.5
    if rng.random() < 0.3:
        im = cv2.GaussianBlur(im, (0, 0), rng.uniform(0.3, 1.2))
    im = im + np.random.default_rng(rng.randrange(1 << 30)).normal(0, rng.uniform(0, 0.02), im.shape).astype(np.float32)
    return np.clip(im, 0, 1), np.ascontiguousarray(mk)


def block(cin, cout):
    return nn.Sequential(nn.Conv2d(cin, cout, 3, padding=1, bias=False), nn.BatchNorm2d(cout), nn.ReLU(inplace=True),
                         nn.Conv2d(cout, cout, 3, padding=1, bias=False), nn.BatchNorm2d(cout), nn.ReLU(inplace=True))


class BandNet(nn.Module):
    """A small U-Net: in, a BGR image scaled to 0..1; out, class scores at half its size."""

    def __init__(self):
        super().__init__()
        self.stem = nn.Sequential(nn.Conv2d(3, 16, 3, stride=2, padding=1, bias=False), nn.BatchNorm2d(16), nn.ReLU(inplace=True),
                                  nn.Conv2d(16, 24, 3, padding=1, bias=False), nn.BatchNorm2d(24), nn.ReLU(inplace=True))
        self.d2 = block(24, 32)
        self.d3 = block(32, 64)
        self.d4 = block(64, 96)
        self.u3 = nn.Sequential(nn.Conv2d(96 + 64, 64, 3, padding=1, bias=False), nn.BatchNorm2d(64), nn.ReLU(inplace=True))
        self.u2 = nn.Sequential(nn.Conv2d(64 + 32, 32, 3, padding=1, bias=False), nn.BatchNorm2d(32), nn.ReLU(inplace=True))
        self.u1 = nn.Sequential(nn.Conv2d(32 + 24, 24, 3, padding=1, bias=False), nn.BatchNorm2d(24), nn.ReLU(inplace=True))
        self.head = nn.Conv2d(24, CLASSES, 1)

    def forward(self, x):
        e1 = self.stem(x)
        e2 = self.d2(F.max_pool2d(e1, 2))
        e3 = self.d3(F.max_pool2d(e2, 2))
        b = self.d4(F.max_pool2d(e3, 2))
        y = self.u3(torch.cat([F.interpolate(b, scale_factor=2.0, mode='nearest'), e3], 1))
        y = self.u2(torch.cat([F.interpolate(y, scale_factor=2.0, mode='nearest'), e2], 1))
        y = self.u1(torch.cat([F.interpolate(y, scale_factor=2.0, mode='nearest'), e1], 1))
        return self.head(y)


def main(photos, aligned, out):
    random.seed(SEED)
    np.random.seed(SEED)
    torch.manual_seed(SEED)
    torch.set_num_threads(THREADS)
    cv2.setNumThreads(1)
    items = load(photos, aligned)
    print(f'{len(items)} photos', flush=True)
    counts = np.zeros(CLASSES)
    for _, m in items:
        counts += np.bincount(m.ravel(), minlength=CLASSES)
    weights = torch.tensor((counts.sum() / np.maximum(counts, 1)) ** 0.5, dtype=torch.float32)
    weights /= weights[1:BODY].mean()
    weights[0] = max(weights[0].item(), 0.05)
    print('weights', [round(w, 2) for w in weights.tolist()], flush=True)
    means = colour_means(items)
    # the rarer a colour, the more often it is painted
    weights_paint = [1.0 / math.sqrt(max(counts[c], 1)) for c in PAINTS]
    net = BandNet()
    opt = torch.optim.AdamW(net.parameters(), lr=3e-3, weight_decay=1e-4)
    steps_per_epoch = math.ceil(len(items) * 2 / 16)
    sched = torch.optim.lr_scheduler.OneCycleLR(opt, max_lr=3e-3, total_steps=EPOCHS * steps_per_epoch)
    rng = random.Random(SEED)
    for epoch in range(EPOCHS):
        net.train()
        started, total = time.time(), 0.0
        order = list(range(len(items))) * 2
        rng.shuffle(order)
        for step in range(steps_per_epoch):
            batch = [augment(rng, *items[i], means, weights_paint) for i in order[step * 16:(step + 1) * 16]]
            x = torch.from_numpy(np.stack([b[0] for b in batch]).transpose(0, 3, 1, 2).copy())
            y = torch.from_numpy(np.stack([b[1] for b in batch]).astype(np.int64))
            y = F.interpolate(y[:, None].float(), scale_factor=0.5, mode='nearest')[:, 0].long()
            loss = F.cross_entropy(net(x), y, weight=weights)
            opt.zero_grad()
            loss.backward()
            opt.step()
            sched.step()
            total += loss.item()
        print(f'epoch {epoch + 1}/{EPOCHS} loss {total / steps_per_epoch:.4f} {time.time() - started:.0f} s', flush=True)
        torch.save(net.state_dict(), out + '.pt')
    net.eval()
    torch.onnx.export(net, torch.zeros(1, 3, 192, 256), out, opset_version=11, input_names=['image'], output_names=['scores'],
                      dynamic_axes={'image': {2: 'h', 3: 'w'}, 'scores': {2: 'h', 3: 'w'}})
    check(out)


def check(path):
    """The exported network must read the same in OpenCV as in torch."""
    net = cv2.dnn.readNetFromONNX(path)
    x = np.random.default_rng(1).random((1, 3, 144, 256), dtype=np.float32)
    net.setInput(x)
    got = net.forward()
    torch_net = BandNet()
    torch_net.load_state_dict(torch.load(path + '.pt'))
    torch_net.eval()
    with torch.no_grad():
        want = torch_net(torch.from_numpy(x)).numpy()
    print('opencv vs torch, largest difference', float(np.abs(got - want).max()), got.shape)


if __name__ == '__main__':
    main(*sys.argv[1:4])
